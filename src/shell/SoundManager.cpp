// The one-shot emitter: effects switch, shared source volume, overlapping plays.
#include "shell/SoundManager.h"

#include "shell/MuteSwitch.h"
#include "platform/EngineDoor.h"

namespace ww {

void SoundManager::awake() { emissor = Ref<AudioSource>(gameObject().getComponent<AudioSource>()); }

void SoundManager::PlaySound(const ClipPtr& audio, float volume) {
  if (!MuteSwitch::isMuted) return;  // true lets effects play
  AudioSource* source = emissor.get();
  if (!source) return;
  try {
    source->setVolume(volume);
    if (audio) source->playOneShot(audio);
  } catch (...) {
    // A sound that cannot play is no reason to stop the caller.
  }
}

void SoundManager::playThrough(const Ref<SoundManager>& manager, const ClipPtr& audio, float volume) {
  if (SoundManager* m = manager.get()) m->PlaySound(audio, volume);
}

void SoundManager::describe(TypeBuilder<SoundManager>& type) {
  type.field("SelectSound", &SoundManager::SelectSound)
      .field("CancelSound", &SoundManager::CancelSound)
      .op("TocarSelect", &SoundManager::TocarSelect)
      .op("TocarCancel", &SoundManager::TocarCancel);
}

}  // namespace ww
