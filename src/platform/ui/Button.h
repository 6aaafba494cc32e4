// A clickable widget: the bindings scene data lists under onClick, fired in
// order by click() while the button can be clicked, and the visual state the
// drawer tints the button's image with. UiInput feeds the hover and press
// flags from the pointer.
#pragma once
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ww {

enum class ButtonVisual { normal, hovered, pressed, disabled };

class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  // Interactable, enabled, active in the hierarchy and under no locked Panel.
  bool canClick() const;
  // Fires the bindings in order, then the clicked event. Returns whether the
  // click was taken (a binding that fails is logged and the rest still run).
  bool click();

  const std::vector<Binding>& onClick() const { return onClick_; }
  void addOnClick(Binding binding) { onClick_.push_back(std::move(binding)); }
  Event<> clicked;  // for game code that listens from C++
  // Every click of every button, before its bindings fire (for recording a run).
  static Event<Button&> anyClicked;

  ButtonVisual visualState() const;
  Color tint() const;  // the tint of the current visual state
  Color normalTint() const { return normalTint_; }
  Color hoverTint() const { return hoverTint_; }
  Color pressedTint() const { return pressedTint_; }
  Color disabledTint() const { return disabledTint_; }
  void setTints(Color normal, Color hover, Color pressed, Color disabled);

  // Pointer state, fed by UiInput.
  bool hovered() const { return hovered_; }
  void setHovered(bool hovered) { hovered_ = hovered; }
  bool pressed() const { return pressed_; }
  void setPressed(bool pressed) { pressed_ = pressed; }

  void onDisable() override;

 private:
  friend void registerUiComponents();
  bool interactable_ = true;
  std::vector<Binding> onClick_;
  Color normalTint_ = Color::white();
  Color hoverTint_ = {0.96f, 0.96f, 0.96f, 1};
  Color pressedTint_ = {0.78f, 0.78f, 0.78f, 1};
  Color disabledTint_ = {0.78f, 0.78f, 0.78f, 0.5f};
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace ww
