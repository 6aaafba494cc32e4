// The primitive shapes the drawer builds meshes for, and their scene-data
// names ("box", "cylinder", "cone", "sphere", "roofPrism", "plane").
#pragma once
#include <optional>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace ww {

enum class MeshKind { box, cylinder, cone, sphere, roofPrism, plane };

std::optional<MeshKind> meshKindFromName(std::string_view name);  // ignores case
std::string_view meshKindName(MeshKind kind);

template <>
struct FieldTraits<MeshKind> {
  static FieldError read(const FieldValue& v, MeshKind& out);
};

}  // namespace ww
