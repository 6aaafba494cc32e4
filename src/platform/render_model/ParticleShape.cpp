// Names of the emitter shapes.
#include "platform/render_model/ParticleShape.h"

#include "platform/render_model/RenderEnumNames.h"

namespace ww {
namespace {

// Emitter shapes and their scene-data names are paired once here, and both name lookups and the
// field reader work from that table, so a new shape is added to the enum and to this list
// together.
constexpr render_names::Named<ParticleShape> kShapeNames[] = {
    {ParticleShape::cone, "cone"},
    {ParticleShape::sphere, "sphere"},
    {ParticleShape::funnel, "funnel"},
};

}  // namespace

std::optional<ParticleShape> particleShapeFromName(std::string_view name) {
  return render_names::fromName(kShapeNames, name);
}
std::string_view particleShapeName(ParticleShape shape) { return render_names::nameOf(kShapeNames, shape); }

FieldError FieldTraits<ParticleShape>::read(const FieldValue& v, ParticleShape& out) {
  return render_names::readField(v, out, kShapeNames, "particle shape");
}

}  // namespace ww
