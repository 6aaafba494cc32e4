// Reveal timing and the reset on deactivation. The engine ends the running
// reveal when the object goes inactive, so hiding here leaves the next
// activation to start over from a closed chest.
#include "economy/LootBoxOpener.h"

#include "platform/EngineDoor.h"

namespace ww {

void LootBoxOpener::onEnable() {
  emissor = Ref<SoundManager>(engine().findFirst<SoundManager>());
  startSequence(AbrirCartoes());
}

void LootBoxOpener::onDisable() {
  if (GameObject* button = btnColetar.get()) button->setActive(false);
  for (const Ref<GameObject>& card : crds)
    if (GameObject* c = card.get()) c->setActive(false);
}

Sequence LootBoxOpener::AbrirCartoes() {
  SoundManager::playThrough(emissor, somAbriu, 1.0f);
  co_await seconds(kOpeningPause);
  for (const Ref<GameObject>& card : crds) {
    if (GameObject* c = card.get()) c->setActive(true);
    SoundManager::playThrough(emissor, randomCardSound(), 1.0f);
    co_await seconds(kCardPause);
  }
  if (GameObject* button = btnColetar.get()) button->setActive(true);
}

// Drawn anew for every card; with no clips listed the card shows silently.
ClipPtr LootBoxOpener::randomCardSound() {
  if (somCrdPopUp.empty()) return nullptr;
  return somCrdPopUp[static_cast<size_t>(random().range(0, static_cast<int32_t>(somCrdPopUp.size())))];
}

void LootBoxOpener::describe(TypeBuilder<LootBoxOpener>& type) {
  type.field("btnColetar", &LootBoxOpener::btnColetar)
      .field("somAbriu", &LootBoxOpener::somAbriu)
      .field("somCrdPopUp", &LootBoxOpener::somCrdPopUp)
      .field("crds", &LootBoxOpener::crds);
}

}  // namespace ww
