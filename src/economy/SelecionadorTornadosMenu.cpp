// The selected skin's model on, every other model off.
#include "economy/SelecionadorTornadosMenu.h"

#include "player_data/SavedKeys.h"
#include "platform/EngineDoor.h"

namespace ww {

void SelecionadorTornadosMenu::start() { AtivarTornado(); }

void SelecionadorTornadosMenu::fixedUpdate() {
  if (isMenu) AtivarTornado();
}

void SelecionadorTornadosMenu::AtivarTornado() {
  const int32_t selected = saved::selectedSkin.get();
  for (size_t i = 0; i < Tornados.size(); ++i)
    if (GameObject* model = Tornados[i].get()) model->setActive(static_cast<int32_t>(i) == selected);
}

void SelecionadorTornadosMenu::describe(TypeBuilder<SelecionadorTornadosMenu>& type) {
  type.field("Tornados", &SelecionadorTornadosMenu::Tornados)
      .field("isMenu", &SelecionadorTornadosMenu::isMenu);
}

}  // namespace ww
