// Names of the primitive meshes.
#include "platform/render_model/MeshKind.h"

#include "platform/render_model/RenderEnumNames.h"

namespace ww {
namespace {

// One table pairs each mesh kind with its scene-data name, and the lookup by name, the lookup by
// kind and the field reader all go through it, so a new kind needs a row here to have a name.
constexpr render_names::Named<MeshKind> kMeshNames[] = {
    {MeshKind::box, "box"},       {MeshKind::cylinder, "cylinder"},   {MeshKind::cone, "cone"},
    {MeshKind::sphere, "sphere"}, {MeshKind::roofPrism, "roofPrism"}, {MeshKind::plane, "plane"},
};

}  // namespace

std::optional<MeshKind> meshKindFromName(std::string_view name) { return render_names::fromName(kMeshNames, name); }
std::string_view meshKindName(MeshKind kind) { return render_names::nameOf(kMeshNames, kind); }

FieldError FieldTraits<MeshKind>::read(const FieldValue& v, MeshKind& out) {
  return render_names::readField(v, out, kMeshNames, "mesh");
}

}  // namespace ww
