// Forwarding the slider to the kept music object, and showing its volume.
#include "game/MusicVolumeRelay.h"

#include "platform/EngineDoor.h"
#include "shell/SoundtrackManager.h"

namespace ww {

// Finds the tagged music object on first use and keeps the reference. While nothing has been
// found, the next call searches again, so music that appears later is still picked up.
AudioSource* MusicVolumeRelay::musicSource() {
  if (!music_) {
    GameObject* music = engine().findWithTag("music");
    if (music) music_ = Ref<AudioSource>(music->getComponent<AudioSource>());
  }
  return music_.get();
}

void MusicVolumeRelay::start() {
  // A slider set in the scene wins over the tag search.
  if (slider) return;
  GameObject* sliderObject = engine().findWithTag("Slider");
  if (sliderObject) slider = Ref<Slider>(sliderObject->getComponent<Slider>());
  // Sets the found slider to the current volume at once instead of waiting for the next late
  // update.
  lateUpdate();
}

void MusicVolumeRelay::lateUpdate() {
  Slider* shown = slider.get();
  if (!shown || !shown->isActiveAndEnabled()) return;
  AudioSource* source = musicSource();
  // Set without notifying, since a change event could come back through AlterarVolume(); writing
  // on a difference avoids needless updates.
  if (source && shown->value() != source->getVolume()) shown->setValueWithoutNotify(source->getVolume());
}

void MusicVolumeRelay::AlterarVolume() {
  if (SoundtrackManager* music = engine().findFirst<SoundtrackManager>()) music->AlterarVolume();
}

void MusicVolumeRelay::describe(TypeBuilder<MusicVolumeRelay>& type) {
  type.field("slider", &MusicVolumeRelay::slider).op("AlterarVolume", &MusicVolumeRelay::AlterarVolume);
}

}  // namespace ww
