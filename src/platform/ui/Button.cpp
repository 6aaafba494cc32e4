// Button: click gating and the visual state.
#include "platform/ui/Button.h"

#include "platform/ui/Panel.h"

namespace ww {

bool Button::canClick() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  return Panel::allowsInteraction(gameObject());
}

Event<Button&> Button::anyClicked;

bool Button::click() {
  if (!canClick()) return false;
  anyClicked.emit(*this);
  // A binding may change this list (or switch the button off): the click
  // that started still reaches every binding it had.
  const std::vector<Binding> bindings = onClick_;
  for (const Binding& binding : bindings) binding.fire();
  clicked.emit();
  return true;
}

ButtonVisual Button::visualState() const {
  if (!canClick()) return ButtonVisual::disabled;
  if (pressed_) return ButtonVisual::pressed;
  if (hovered_) return ButtonVisual::hovered;
  return ButtonVisual::normal;
}

Color Button::tint() const {
  switch (visualState()) {
    case ButtonVisual::normal: return normalTint_;
    case ButtonVisual::hovered: return hoverTint_;
    case ButtonVisual::pressed: return pressedTint_;
    case ButtonVisual::disabled: return disabledTint_;
  }
  return normalTint_;
}

void Button::setTints(Color normal, Color hover, Color pressed, Color disabled) {
  normalTint_ = normal;
  hoverTint_ = hover;
  pressedTint_ = pressed;
  disabledTint_ = disabled;
}

void Button::onDisable() {
  // A button switched off mid-press must not come back looking pressed.
  hovered_ = false;
  pressed_ = false;
}

}  // namespace ww
