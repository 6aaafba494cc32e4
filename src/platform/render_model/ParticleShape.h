// Where an emitter sends its particles: a cone opening along the object's
// forward, a sphere around it, or a funnel (a cone narrowing inwards, for
// whirling intakes). Scene data names them "cone", "sphere", "funnel".
#pragma once
#include <optional>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace ww {

enum class ParticleShape { cone, sphere, funnel };

std::optional<ParticleShape> particleShapeFromName(std::string_view name);  // ignores case
std::string_view particleShapeName(ParticleShape shape);

template <>
struct FieldTraits<ParticleShape> {
  static FieldError read(const FieldValue& v, ParticleShape& out);
};

}  // namespace ww
