// Map loading behind the loading card, one load per press.
#include "shell/ScreenLoader.h"

#include "platform/EngineDoor.h"
#include "shell/LoadProgressDisplay.h"

namespace ww {
namespace {
constexpr float kCardShownBeforeLoad = 0.25f;  // the card is on screen before the load takes the frames
}

void ScreenLoader::IrParaJogo() {
  if (carregando()) return;
  startSequence(CarregarCena());
}

// A sequence ends when its object goes inactive; a load it started goes on.
void ScreenLoader::onDisable() { sequenciaAtiva_ = false; }

bool ScreenLoader::carregando() const { return sequenciaAtiva_ || (operacao_ && !operacao_->isDone()); }

Sequence ScreenLoader::CarregarCena() {
  sequenciaAtiva_ = true;
  if (GameObject* card = crdCarregamento.get()) card->setActive(true);
  co_await seconds(kCardShownBeforeLoad);
  operacao_ = engine().loadSceneAsync(cena);
  while (!operacao_->isDone()) {
    showLoadProgress(operacao_->progress(), txt.get(), sl.get());
    co_await nextFrame();
  }
  sequenciaAtiva_ = false;
}

void ScreenLoader::describe(TypeBuilder<ScreenLoader>& type) {
  type.field("crdCarregamento", &ScreenLoader::crdCarregamento)
      .field("sl", &ScreenLoader::sl)
      .field("txt", &ScreenLoader::txt)
      .field("cena", &ScreenLoader::cena)
      .op("IrParaJogo", &ScreenLoader::IrParaJogo);
}

}  // namespace ww
