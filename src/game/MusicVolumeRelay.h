// Lets a scene's volume slider reach the music object, which was made by an
// earlier scene and kept alive (scene data can only bind to objects of its
// own file): AlterarVolume() forwards to the kept SoundtrackManager. While
// its slider (the `slider` field, else the one tagged "Slider" at start) is
// on screen, it shows where the music volume is, unnotified, so the panel
// tells the truth however the volume changed.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class MusicVolumeRelay : public Component {
 public:
  static void describe(TypeBuilder<MusicVolumeRelay>& type);  // scene-data fields and bound operations
  void start() override;
  void lateUpdate() override;
  void AlterarVolume();

  Ref<Slider> slider;  // set in the scene; may be empty

 private:
  AudioSource* musicSource();
  Ref<AudioSource> music_;
};

}  // namespace ww
