// The gate's switch. The shown object is switched off before it is switched
// on, so its own activation behaviour runs again even if it was showing.
#include "economy/UnlockerScript.h"

#include "player_data/SavedKeys.h"
#include "platform/EngineDoor.h"

namespace ww {

namespace {

void setActiveIfPresent(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.get()) o->setActive(active);
}

}  // namespace

void UnlockerScript::onEnable() { VerificarDisponibilidade(); }

void UnlockerScript::VerificarDisponibilidade() {
  if (saved::level.get() < LevelToUnlock) {
    setActiveIfPresent(showOnLocked, false);
    setActiveIfPresent(showOnLocked, true);
    setActiveIfPresent(showOnUnlocked, false);
    return;
  }
  setActiveIfPresent(showOnUnlocked, false);
  setActiveIfPresent(showOnLocked, false);
  setActiveIfPresent(showOnUnlocked, true);
}

void UnlockerScript::describe(TypeBuilder<UnlockerScript>& type) {
  type.field("showOnLocked", &UnlockerScript::showOnLocked)
      .field("showOnUnlocked", &UnlockerScript::showOnUnlocked)
      .field("LevelToUnlock", &UnlockerScript::LevelToUnlock);
}

}  // namespace ww
