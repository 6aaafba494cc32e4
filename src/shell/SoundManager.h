// A scene's one-shot sound emitter. Every effect of the game goes through
// PlaySound, which the effects switch (MuteSwitch::isMuted) silences as a
// whole. A call never fails: an empty or dead manager, a missing audio
// source or clip simply make no sound.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class SoundManager : public Component {
 public:
  static void describe(TypeBuilder<SoundManager>& type);  // scene-data fields and bound operations
  Ref<AudioSource> emissor;  // the audio source of the manager's own object
  ClipPtr SelectSound;
  ClipPtr CancelSound;

  // Taken when created rather than at start: a match plays its first
  // countdown word from its own start, which may run before this one's.
  void awake() override;

  void PlaySound(const ClipPtr& audio, float volume);
  void TocarSelect() { PlaySound(SelectSound, 1.0f); }
  void TocarCancel() { PlaySound(CancelSound, 1.0f); }

  // PlaySound through a reference that may be empty or point into an
  // unloaded scene: the form every caller uses.
  static void playThrough(const Ref<SoundManager>& manager, const ClipPtr& audio, float volume);
};

}  // namespace ww
