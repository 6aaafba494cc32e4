// A group of widgets faded and locked together: its alpha multiplies into
// everything drawn under it, and while it is not interactable no button or
// slider under it takes clicks. A disabled Panel component has no effect.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UnitInterval.h"

namespace ww {

class Panel : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = UnitInterval(alpha); }
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  // False when an enabled Panel at or above the object locks interaction.
  static bool allowsInteraction(const GameObject& object);

 private:
  friend void registerUiComponents();
  UnitInterval alpha_{1};
  bool interactable_ = true;
};

}  // namespace ww
