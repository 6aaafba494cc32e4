// Forwarding the slider to the kept music object.
#include "game/MusicVolumeRelay.h"

#include "platform/core/Engine.h"
#include "shell/SoundtrackManager.h"

namespace ww {

void MusicVolumeRelay::AlterarVolume() {
  if (SoundtrackManager* music = engine().findFirst<SoundtrackManager>()) music->AlterarVolume();
}

}  // namespace ww
