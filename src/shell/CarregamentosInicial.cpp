// Start-up: log off, pause, then the first real scene with its progress.
#include "shell/CarregamentosInicial.h"

#include <memory>

#include "platform/EngineDoor.h"
#include "shell/LoadProgressDisplay.h"

namespace ww {
namespace {
constexpr float kPauseBeforeLoad = 1.25f;  // lets the title screen be seen
}

void CarregamentosInicial::awake() {
  if (AppServices* services = app()) {
    services->disableDebugLog();
    return;
  }
  log::setEnabled(false);
}

void CarregamentosInicial::start() { startSequence(CarregarCena()); }

Sequence CarregamentosInicial::CarregarCena() {
  co_await seconds(kPauseBeforeLoad);
  const std::shared_ptr<AsyncLoad> operacao = engine().loadSceneAsync(TelaParaIr);
  while (!operacao->isDone()) {
    showLoadProgress(operacao->progress(), txt.get(), sl.get());
    co_await nextFrame();
  }
}

void CarregamentosInicial::describe(TypeBuilder<CarregamentosInicial>& type) {
  type.field("sl", &CarregamentosInicial::sl)
      .field("txt", &CarregamentosInicial::txt)
      .field("TelaParaIr", &CarregamentosInicial::TelaParaIr);
}

}  // namespace ww
