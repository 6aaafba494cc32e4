// Effects and music switches and their tints.
#include "shell/MuteSwitch.h"

#include "platform/EngineDoor.h"

namespace ww {

// Neither switch keeps its own state in the component: effects use the class-wide flag, music uses
// the volume of the tagged source, looked up on each use. Starting only paints both buttons from
// that state, so a newly loaded panel shows what is already in force.
void MuteSwitch::start() {
  SpriteSwap();
  AtualizarBotaoMusica();
}

void MuteSwitch::SpriteSwap() {
  if (Image* img = imgFXSound.get()) img->setColor(isMuted ? corPlay : corPause);
}

void MuteSwitch::Mute() {
  isMuted = !isMuted;
  SpriteSwap();
}

AudioSource* MuteSwitch::musicSource() const {
  GameObject* music = engine().findWithTag("music");
  return music ? music->getComponent<AudioSource>() : nullptr;
}

void MuteSwitch::AtualizarBotaoMusica() {
  AudioSource* source = musicSource();
  if (!source) return;
  if (Image* img = imgMusic.get()) img->setColor(source->getVolume() == 1.0f ? corPlay : corPause);
}

void MuteSwitch::MuteMusic() {
  AudioSource* source = musicSource();
  if (!source) return;
  // Any volume other than exactly 1 counts as off: at 0.4 a press gives 1, and the next gives 0.
  const bool on = source->getVolume() != 1.0f;
  source->setVolume(on ? 1.0f : 0.0f);
  if (Image* img = imgMusic.get()) img->setColor(on ? corPlay : corPause);
}

void MuteSwitch::describe(TypeBuilder<MuteSwitch>& type) {
  type.field("imgFXSound", &MuteSwitch::imgFXSound)
      .field("imgMusic", &MuteSwitch::imgMusic)
      .field("corPause", &MuteSwitch::corPause)
      .field("corPlay", &MuteSwitch::corPlay)
      .op("Mute", &MuteSwitch::Mute)
      .op("MuteMusic", &MuteSwitch::MuteMusic);
}

}  // namespace ww
