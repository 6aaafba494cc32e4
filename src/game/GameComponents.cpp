// Scene-glue component types.
// Folder depends on: common, shell, progression, services, match, economy (and platform/).
#include "game/GameComponents.h"

#include "game/InterstitialPacer.h"
#include "game/MusicVolumeRelay.h"
#include "platform/EngineDoor.h"

namespace ww {

void registerGameComponents() {
  TypeRegistry& r = TypeRegistry::global();
  r.addDescribed<MusicVolumeRelay>("MusicVolumeRelay");
  r.addDescribed<InterstitialPacer>("InterstitialPacer");
}

}  // namespace ww
