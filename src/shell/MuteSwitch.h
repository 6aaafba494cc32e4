// The settings panel's two switches: sound effects on or off (the class-wide
// isMuted that SoundManager obeys; true lets effects play) and music on or
// off (the volume of the music object's source: exactly 1 is on). Nothing
// here is saved; both last until the application ends.
#pragma once
#include "common/ClassWide.h"
#include "platform/EngineDoor.h"

namespace ww {

class AudioSource;

class MuteSwitch : public Component {
 public:
  static void describe(TypeBuilder<MuteSwitch>& type);  // scene-data fields and bound operations
  Ref<Image> imgFXSound;
  Ref<Image> imgMusic;
  Color corPause;  // a switch that is off
  Color corPlay;   // a switch that is on
  static inline bool& isMuted = classWide.isMuted;  // true lets sound effects play

  void start() override;
  void Mute();
  void MuteMusic();

 private:
  void SpriteSwap();
  void AtualizarBotaoMusica();
  AudioSource* musicSource() const;
};

}  // namespace ww
