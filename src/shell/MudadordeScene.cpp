// Direct scene switch.
#include "shell/MudadordeScene.h"

#include "platform/EngineDoor.h"

namespace ww {

// Reached through the operation name bound below; the target scene's name comes from the scene
// data.
void MudadordeScene::MudarCena() { engine().loadScene(cena); }

void MudadordeScene::describe(TypeBuilder<MudadordeScene>& type) {
  type.field("cena", &MudadordeScene::cena)
      .op("MudarCena", &MudadordeScene::MudarCena);
}

}  // namespace ww
