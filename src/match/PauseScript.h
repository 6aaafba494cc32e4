// The pause screen's buttons, all through the global time scale: pausing
// lands 0.35 s of game time after the press, resuming and going back to the
// menu act at once. A resume also cancels a pause still on its way, and a
// pause pressed while one is pending or in force adds nothing, so the game
// can never freeze after the resume button was pressed.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class PauseScript : public Component {
 public:
  static void describe(TypeBuilder<PauseScript>& type);  // scene-data fields and bound operations
  static constexpr float kPauseDelaySeconds = 0.35f;

  void onDisable() override { pausePending_ = false; }  // a switched-off object ends its sequences

  void PausarJogo();
  void DespausarJogo();
  void VoltarParaMenu();

  bool pausePending() const { return pausePending_; }

 private:
  Sequence delayedPause();

  bool pausePending_ = false;
};

}  // namespace ww
