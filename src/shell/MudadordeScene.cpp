// Direct scene switch.
#include "shell/MudadordeScene.h"

#include "platform/core/Engine.h"

namespace ww {

void MudadordeScene::MudarCena() { engine().loadScene(cena); }

}  // namespace ww
