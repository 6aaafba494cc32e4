// Map ownership (exactly 1 under the map's key) and its purchase.
#include "economy/BuyMapScript.h"

#include <string>

#include "player_data/SavedKeys.h"
#include "platform/EngineDoor.h"

namespace ww {

namespace {

// Panels are optional in scene data: an unset reference is skipped, and the rest of the refresh
// still runs.
void setActiveIfPresent(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.get()) o->setActive(active);
}

void setInteractableIfPresent(const Ref<Button>& button, bool interactable) {
  if (Button* b = button.get()) b->setInteractable(interactable);
}

}  // namespace

// Ownership is read again on each activation, so a map unlocked while this offer was inactive
// shows correctly when it returns.
void BuyMapScript::onEnable() { CarregarDados(); }

// Unlocks the map when the coins reach the price; exactly the price is enough, so 500 coins buy a
// 500 coin map and leave 0. With fewer coins nothing is saved.
void BuyMapScript::CliqueBotaoCompraMapa() {
  const int32_t coins = saved::coins.get();
  if (coins >= valorMapa) {
    saved::mapOwned(nomeMapa).set(1);
    saved::coins.add(-int64_t{valorMapa});
  }
  // Runs after a refusal too; after a purchase it reads the key just set and swaps the panels at
  // once.
  CarregarDados();
}

void BuyMapScript::CarregarDados() {
  // Only the value 1 counts as owned; any other number leaves the map locked.
  if (saved::mapOwned(nomeMapa).get() == 1) {
    setActiveIfPresent(unlockedStuff, true);
    setActiveIfPresent(lockedStuff, false);
    setInteractableIfPresent(btnIrParaMapa, true);
    // The price label is left as it was, since it is written only for a locked map.
    return;
  }
  setActiveIfPresent(unlockedStuff, false);
  setActiveIfPresent(lockedStuff, true);
  setInteractableIfPresent(btnIrParaMapa, false);
  if (Text* price = txtValorMapa.get()) price->setText(std::to_string(valorMapa));
}

void BuyMapScript::describe(TypeBuilder<BuyMapScript>& type) {
  type.field("btnIrParaMapa", &BuyMapScript::btnIrParaMapa)
      .field("nomeMapa", &BuyMapScript::nomeMapa)
      .field("unlockedStuff", &BuyMapScript::unlockedStuff)
      .field("lockedStuff", &BuyMapScript::lockedStuff)
      .field("txtValorMapa", &BuyMapScript::txtValorMapa)
      .field("valorMapa", &BuyMapScript::valorMapa)
      .op("CliqueBotaoCompraMapa", &BuyMapScript::CliqueBotaoCompraMapa)
      .op("CarregarDados", &BuyMapScript::CarregarDados);
}

}  // namespace ww
