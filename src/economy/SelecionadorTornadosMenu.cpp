// The worn skin's model on, every other model off.
#include "economy/SelecionadorTornadosMenu.h"

#include <fmt/format.h>

#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"

namespace ww {

void SelecionadorTornadosMenu::awake() { AtivarTornado(); }

void SelecionadorTornadosMenu::fixedUpdate() {
  // Outside the menu the model chosen in awake() stays until AtivarTornado() is called again.
  if (isMenu) AtivarTornado();
}

void SelecionadorTornadosMenu::AtivarTornado() {
  const int32_t worn = SkinVestida();
  for (size_t i = 0; i < Tornados.size(); ++i)
    if (GameObject* model = Tornados[i].get()) model->setActive(static_cast<int32_t>(i) == worn);
}

// The fallback affects what is shown; the refused selection stays in the saved state.
int32_t SelecionadorTornadosMenu::SkinVestida() {
  const int32_t selected = saved::selectedSkin.get();
  if (MayWear(selected)) {
    // Forgetting the last refusal lets the same index be reported again if it is refused after an
    // accepted one.
    warnedAbout_.reset();
    return selected;
  }
  // An empty optional differs from every number, so the first refusal is logged; repeats of the
  // same index on later steps are not.
  if (warnedAbout_ != selected) {
    warnedAbout_ = selected;
    log::warning(fmt::format("skin {} is not one this player may wear; showing skin 0", selected));
  }
  return 0;
}

bool SelecionadorTornadosMenu::MayWear(int32_t skin) const {
  if (skin < 0 || static_cast<size_t>(skin) >= Tornados.size()) return false;
  if (skin == 0) return true;  // the starting skin
  // The price list may be shorter than the model list: a skin beyond its end does not count as
  // free and needs the ownership record.
  const bool free = static_cast<size_t>(skin) < precos.size() && precos[static_cast<size_t>(skin)] == 0;
  return free || saved::skinOwned(skin).get() == 1;
}

void SelecionadorTornadosMenu::describe(TypeBuilder<SelecionadorTornadosMenu>& type) {
  type.field("Tornados", &SelecionadorTornadosMenu::Tornados)
      .field("precos", &SelecionadorTornadosMenu::precos)
      .field("isMenu", &SelecionadorTornadosMenu::isMenu);
}

}  // namespace ww
