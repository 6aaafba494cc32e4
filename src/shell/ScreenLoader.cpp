// Map loading behind the loading card, one load per press.
#include "shell/ScreenLoader.h"

#include "platform/EngineDoor.h"
#include "shell/LoadProgressDisplay.h"

namespace ww {
namespace {
constexpr float kCardShownBeforeLoad = 0.25f;  // the card is on screen before the load takes the frames
}

void ScreenLoader::IrParaJogo() {
  if (isLoading()) return;
  startSequence(CarregarCena());
}

// A sequence ends when its object goes inactive; a load it started goes on.
void ScreenLoader::onDisable() { sequenceRunning_ = false; }

bool ScreenLoader::isLoading() const { return sequenceRunning_ || (operation_ && !operation_->isDone()); }

Sequence ScreenLoader::CarregarCena() {
  sequenceRunning_ = true;
  if (GameObject* card = crdCarregamento.get()) card->setActive(true);
  co_await seconds(kCardShownBeforeLoad);
  operation_ = engine().loadSceneAsync(cena);
  while (!operation_->isDone()) {
    showLoadProgress(operation_->progress(), txt.get(), sl.get());
    co_await nextFrame();
  }
  sequenceRunning_ = false;
}

void ScreenLoader::describe(TypeBuilder<ScreenLoader>& type) {
  type.field("crdCarregamento", &ScreenLoader::crdCarregamento)
      .field("sl", &ScreenLoader::sl)
      .field("txt", &ScreenLoader::txt)
      .field("cena", &ScreenLoader::cena)
      .op("IrParaJogo", &ScreenLoader::IrParaJogo);
}

}  // namespace ww
