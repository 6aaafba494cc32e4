// The pause screen's buttons, all through the global time scale: pausing
// lands 0.35 s of game time after the press (a resume meanwhile does not
// cancel it), resuming and going back to the menu act at once.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class PauseScript : public Component {
 public:
  static void describe(TypeBuilder<PauseScript>& type);  // scene-data fields and bound operations
  static constexpr float kPauseDelaySeconds = 0.35f;

  void PausarJogo();
  void DespausarJogo();
  void VoltarParaMenu();

 private:
  Sequence PausaAtrasada();
};

}  // namespace ww
