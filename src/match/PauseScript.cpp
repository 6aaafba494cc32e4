// Pause, resume and return to the menu through the global time scale.
#include "match/PauseScript.h"

#include "platform/EngineDoor.h"

namespace ww {

void PauseScript::PausarJogo() { startSequence(PausaAtrasada()); }

Sequence PauseScript::PausaAtrasada() {
  co_await seconds(kPauseDelaySeconds);
  engine().time().setTimeScale(0.0f);
}

void PauseScript::DespausarJogo() { engine().time().setTimeScale(1.0f); }

void PauseScript::VoltarParaMenu() {
  engine().time().setTimeScale(1.0f);
  engine().loadScene("Main");
}

void PauseScript::describe(TypeBuilder<PauseScript>& type) {
  type.op("PausarJogo", &PauseScript::PausarJogo)
      .op("DespausarJogo", &PauseScript::DespausarJogo)
      .op("VoltarParaMenu", &PauseScript::VoltarParaMenu);
}

}  // namespace ww
