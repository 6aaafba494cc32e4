// Menu view switch. The panels keep their scene state at start; only the
// cameras are put on the main view.
#include "shell/TimeLineManager.h"
#include "platform/EngineDoor.h"

namespace ww {
namespace {

// Both view switches feed one shared routine with the two views' roles swapped, and that routine
// works through two small helpers that skip an empty reference. A view without a camera or panel
// therefore still switches the rest. No current view is remembered, so asking for the view already
// shown just applies the same states again.
void enableCamera(const Ref<Camera>& camera, bool enabled) {
  if (Camera* c = camera.get()) c->setEnabled(enabled);
}

void activatePanel(const Ref<GameObject>& panel, bool active) {
  if (GameObject* p = panel.get()) p->setActive(active);
}

}  // namespace

void TimeLineManager::start() {
  enableCamera(cameraMenu, true);
  enableCamera(cameraLoja, false);
}

void TimeLineManager::IrParaLoja() { AtivarAnimacao(cameraLoja, cameraMenu, TelaLoja, TelaMain); }

void TimeLineManager::IrParaMenu() { AtivarAnimacao(cameraMenu, cameraLoja, TelaMain, TelaLoja); }

void TimeLineManager::AtivarAnimacao(const Ref<Camera>& cameraAtivar, const Ref<Camera>& cameraDesativar,
                                     const Ref<GameObject>& TelaAtivar, const Ref<GameObject>& TelaDesativar) {
  // The new view comes on before the old one goes off, so with its references set the switch never
  // passes through a state with no camera enabled.
  activatePanel(TelaAtivar, true);
  enableCamera(cameraAtivar, true);
  enableCamera(cameraDesativar, false);
  activatePanel(TelaDesativar, false);
}

void TimeLineManager::describe(TypeBuilder<TimeLineManager>& type) {
  type.field("TelaMain", &TimeLineManager::TelaMain)
      .field("TelaLoja", &TimeLineManager::TelaLoja)
      .field("cameraLoja", &TimeLineManager::cameraLoja)
      .field("cameraMenu", &TimeLineManager::cameraMenu)
      .op("IrParaLoja", &TimeLineManager::IrParaLoja)
      .op("IrParaMenu", &TimeLineManager::IrParaMenu);
}

}  // namespace ww
