// The in-match pop-up of a mission that reached its target, one per slot. It
// also holds the class-wide sound emitter through which destroyed objects
// play their sounds.
#pragma once
#include <vector>

#include "common/ClassWide.h"
#include "platform/EngineDoor.h"
#include "shell/SoundManager.h"

namespace ww {

class MissionCompletedPopUp : public Component {
 public:
  static void describe(TypeBuilder<MissionCompletedPopUp>& type);  // scene-data fields and bound operations
  std::vector<Ref<GameObject>> popUps;  // slot order 0, 1, 2
  std::vector<Ref<Text>> txtsMissao;    // the mission text label of each pop-up
  ClipPtr somCompletou;
  static inline Ref<SoundManager>& emissor = classWide.emissor;     // the scene's emitter, shared by the whole program

  void start() override;
  void AtivarPopUp(int idMissao);
};

}  // namespace ww
