// The menu's two views, main and shop: each is a panel and a camera, and a
// switch shows one view's panel and camera and hides the other's at once.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class TimeLineManager : public Component {
 public:
  static void describe(TypeBuilder<TimeLineManager>& type);  // scene-data fields and bound operations
  Ref<GameObject> TelaMain;  // the menu's main panel
  Ref<GameObject> TelaLoja;  // the menu's shop panel
  Ref<Camera> cameraLoja;
  Ref<Camera> cameraMenu;

  void start() override;
  void IrParaLoja();
  void IrParaMenu();

 private:
  void AtivarAnimacao(const Ref<Camera>& cameraAtivar, const Ref<Camera>& cameraDesativar,
                      const Ref<GameObject>& TelaAtivar, const Ref<GameObject>& TelaDesativar);
};

}  // namespace ww
