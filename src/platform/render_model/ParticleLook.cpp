// Names of the particle looks.
#include "platform/render_model/ParticleLook.h"

#include "platform/render_model/RenderEnumNames.h"

namespace ww {
namespace {

// The name lookups in both directions and the scene-data field reader share this one table of
// particle looks, so a look added to the enum needs a row here before scene data can name it.
constexpr render_names::Named<ParticleLook> kLookNames[] = {
    {ParticleLook::soft, "soft"},
    {ParticleLook::chunk, "chunk"},
};

}  // namespace

std::optional<ParticleLook> particleLookFromName(std::string_view name) { return render_names::fromName(kLookNames, name); }
std::string_view particleLookName(ParticleLook look) { return render_names::nameOf(kLookNames, look); }

FieldError FieldTraits<ParticleLook>::read(const FieldValue& v, ParticleLook& out) {
  return render_names::readField(v, out, kLookNames, "particle look");
}

}  // namespace ww
