// Panel: the upward check that widgets use before taking a click.
#include "platform/ui/Panel.h"

#include "platform/core/GameObject.h"

namespace ww {

bool Panel::allowsInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    const Panel* panel = o->getComponent<Panel>();
    if (panel && panel->enabled() && !panel->interactable_) return false;
  }
  return true;
}

}  // namespace ww
