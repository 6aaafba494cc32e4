// Lets a scene's volume slider reach the music object, which was made by an
// earlier scene and kept alive (scene data can only bind to objects of its
// own file): AlterarVolume() forwards to the kept SoundtrackManager. At start
// it puts the slider tagged "Slider" where the music volume is, unnotified.
#pragma once
#include "platform/core/Component.h"

namespace ww {

template <class C>
class TypeBuilder;

class MusicVolumeRelay : public Component {
 public:
  static void describe(TypeBuilder<MusicVolumeRelay>& type);  // scene-data fields and bound operations
  void start() override;
  void AlterarVolume();
};

}  // namespace ww
