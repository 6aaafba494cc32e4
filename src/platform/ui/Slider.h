// A value picked along a track: held in [minValue, maxValue], written by game
// code or dragged through UiInput. A change through setValue fires the
// onValueChanged bindings in order; a binding with no argument of its own to
// an operation that takes one receives the new value ("SetVolume" gets the
// level). Setting the value it already has fires nothing.
#pragma once
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Rect.h"

namespace ww {

class Slider : public Component {
 public:
  float value() const { return value_; }
  void setValue(float value);
  void setValueWithoutNotify(float value);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void setRange(float minValue, float maxValue);  // either order; re-clamps and notifies

  // Where the value sits along the track: 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void setNormalizedValue(float fraction);

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  bool canDrag() const;  // interactable, active and enabled, under no locked Panel
  bool vertical() const { return vertical_; }  // bottom to top; else left to right
  void setVertical(bool vertical) { vertical_ = vertical; }

  // Laid out in rect (pixels; unitScale pixels per canvas unit): the track's
  // thickness and the knob's side as drawn, and where a press takes the
  // slider, the rect grown by half a knob along the track, as the knob
  // overhangs its ends.
  float trackThickness(const Rect& rect, float unitScale) const;
  float knobSide(const Rect& rect, float unitScale) const;
  Rect grabArea(const Rect& rect, float unitScale) const;

  const std::vector<Binding>& onValueChanged() const { return onValueChanged_; }
  void addOnValueChanged(Binding binding) { onValueChanged_.push_back(std::move(binding)); }
  Event<float> valueChanged;  // for game code that listens from C++

  // Scene data may write the value before the range: settle it once all are set.
  void awake() override;

 private:
  friend void registerUiComponents();
  float clampToRange(float value) const;
  void notify();

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool interactable_ = true;
  bool vertical_ = false;
  std::vector<Binding> onValueChanged_;
};

}  // namespace ww
