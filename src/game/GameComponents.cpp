// Scene-glue component types.
// Folder depends on: common, shell, progression, services, match, economy (and platform/).
#include "game/GameComponents.h"

#include "game/InterstitialPacer.h"
#include "game/MusicVolumeRelay.h"
#include "platform/core/TypeRegistry.h"

namespace ww {

void registerGameComponents() {
  auto& r = TypeRegistry::global();
  r.add<MusicVolumeRelay>("MusicVolumeRelay").op("AlterarVolume", &MusicVolumeRelay::AlterarVolume);
  r.add<InterstitialPacer>("InterstitialPacer")
      .field("everyMatches", &InterstitialPacer::everyMatches)
      .op("ShowEveryFewMatches", &InterstitialPacer::ShowEveryFewMatches);
}

}  // namespace ww
