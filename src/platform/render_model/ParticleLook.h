// How an emitter's particles are drawn: soft round puffs that fade out
// (smoke, dust, sparks), or hard-edged chunks, small flat-shaded boxes that
// tumble as they fly and shrink away at the end (the pieces of a wreck).
// Scene data names them "soft" and "chunk".
#pragma once
#include <optional>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace ww {

enum class ParticleLook { soft, chunk };

std::optional<ParticleLook> particleLookFromName(std::string_view name);  // ignores case
std::string_view particleLookName(ParticleLook look);

template <>
struct FieldTraits<ParticleLook> {
  static FieldError read(const FieldValue& v, ParticleLook& out);
};

}  // namespace ww
