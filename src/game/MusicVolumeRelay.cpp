// Forwarding the slider to the kept music object.
#include "game/MusicVolumeRelay.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Slider.h"
#include "shell/SoundtrackManager.h"

namespace ww {

void MusicVolumeRelay::start() {
  GameObject* music = engine().findWithTag("music");
  GameObject* sliderObject = engine().findWithTag("Slider");
  AudioSource* source = music ? music->getComponent<AudioSource>() : nullptr;
  Slider* slider = sliderObject ? sliderObject->getComponent<Slider>() : nullptr;
  if (source && slider) slider->setValueWithoutNotify(source->getVolume());
}

void MusicVolumeRelay::AlterarVolume() {
  if (SoundtrackManager* music = engine().findFirst<SoundtrackManager>()) music->AlterarVolume();
}

void MusicVolumeRelay::describe(TypeBuilder<MusicVolumeRelay>& type) {
  type.op("AlterarVolume", &MusicVolumeRelay::AlterarVolume);
}

}  // namespace ww
