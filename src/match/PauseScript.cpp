// Pause, resume and return to the menu through the global time scale.
#include "match/PauseScript.h"

#include "platform/EngineDoor.h"

namespace ww {

void PauseScript::PausarJogo() {
  if (pausePending_ || engine().time().timeScale() == 0.0f) return;
  pausePending_ = true;
  startSequence(delayedPause());
}

Sequence PauseScript::delayedPause() {
  co_await seconds(kPauseDelaySeconds);
  pausePending_ = false;
  engine().time().setTimeScale(0.0f);
}

void PauseScript::DespausarJogo() {
  stopAllSequences();  // the only sequence here is the pending pause
  pausePending_ = false;
  engine().time().setTimeScale(1.0f);
}

void PauseScript::VoltarParaMenu() {
  DespausarJogo();
  engine().loadScene("Main");
}

void PauseScript::describe(TypeBuilder<PauseScript>& type) {
  type.op("PausarJogo", &PauseScript::PausarJogo)
      .op("DespausarJogo", &PauseScript::DespausarJogo)
      .op("VoltarParaMenu", &PauseScript::VoltarParaMenu);
}

}  // namespace ww
