// How an image is partly drawn for bars and timers: the fill method, the
// edge (or, for radial fills, the direction) the fill grows from, and the
// scene-data names of both.
#pragma once
#include <optional>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace ww {

enum class FillMethod { none, horizontal, vertical, radial };

// Horizontal fills grow from left or right, vertical ones from bottom or top;
// a radial fill starts its sweep pointing at the named edge.
enum class FillOrigin { left, right, top, bottom };

std::optional<FillMethod> fillMethodFromName(std::string_view name);  // ignores case
std::string_view fillMethodName(FillMethod method);
std::optional<FillOrigin> fillOriginFromName(std::string_view name);
std::string_view fillOriginName(FillOrigin origin);

// The origin as the method can use it: an edge across the fill's axis
// falls back to that method's usual start (left, bottom).
FillOrigin usableFillOrigin(FillMethod method, FillOrigin origin);

template <>
struct FieldTraits<FillMethod> {
  static FieldError read(const FieldValue& v, FillMethod& out);
};
template <>
struct FieldTraits<FillOrigin> {
  static FieldError read(const FieldValue& v, FillOrigin& out);
};

}  // namespace ww
