// Slider: clamping, change detection and handing the value to bindings.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Panel.h"

namespace ww {
namespace {

// Looks the operation up through the target's registered type. A missing target, type or operation
// gives false, and the binding then fires as it stands.
bool takesOneArgument(const Binding& binding) {
  const Component* target = binding.target.get();
  if (!target) return false;
  const ComponentType* type = TypeRegistry::global().typeOf(*target);
  const OperationInfo* operation = type ? type->operation(binding.operation) : nullptr;
  return operation && operation->arity == 1;
}

void fireWithValue(const Binding& binding, float value) {
  // An argument written in the binding wins over the slider's value.
  if (binding.argument.kind != FieldValue::Kind::Null || !takesOneArgument(binding)) {
    binding.fire();
    return;
  }
  // Filling in a copy leaves the stored argument Null, so the next change can pass its own value.
  Binding withValue = binding;
  withValue.argument = FieldValue::ofFloat(value);
  withValue.fire();
}

}  // namespace

// Needs minValue_ <= maxValue_. NaN fails both comparisons and would come back unchanged, which is
// why the setters turn it away first.
float Slider::clampToRange(float value) const {
  if (value < minValue_) return minValue_;
  return value > maxValue_ ? maxValue_ : value;
}

void Slider::setValue(float value) {
  if (std::isnan(value)) return;
  const float clamped = clampToRange(value);
  // Compared after clamping: at 1 in a 0 to 1 range, setting 1.5 clamps to 1 and fires nothing.
  if (clamped == value_) return;
  value_ = clamped;
  notify();
}

void Slider::setValueWithoutNotify(float value) {
  if (std::isnan(value)) return;
  value_ = clampToRange(value);
}

void Slider::setRange(float minValue, float maxValue) {
  if (std::isnan(minValue) || std::isnan(maxValue)) return;
  if (minValue > maxValue) std::swap(minValue, maxValue);
  minValue_ = minValue;
  maxValue_ = maxValue;
  const float clamped = clampToRange(value_);
  if (clamped == value_) return;
  value_ = clamped;
  notify();
}

float Slider::normalizedValue() const {
  const float span = maxValue_ - minValue_;
  // A range of zero width reads as 0 instead of dividing by zero.
  return span > 0 ? (value_ - minValue_) / span : 0;
}

void Slider::setNormalizedValue(float fraction) { setValue(minValue_ + (maxValue_ - minValue_) * fraction); }

float Slider::trackThickness(const Rect& rect, float unitScale) const {
  const float across = vertical_ ? rect.width : rect.height;
  return std::max(across * 0.35f, 4.0f * unitScale);
}

float Slider::knobSide(const Rect& rect, float unitScale) const {
  const float across = vertical_ ? rect.width : rect.height;
  return std::max(across * 0.9f, trackThickness(rect, unitScale) * 1.6f);
}

// A horizontal 200 by 20 rect at unitScale 1 has a track of 7 and a knob of 18, so the area starts
// 9 pixels further left and is 218 wide.
Rect Slider::grabArea(const Rect& rect, float unitScale) const {
  const float overhang = knobSide(rect, unitScale) / 2;
  if (vertical_) return {rect.x, rect.y - overhang, rect.width, rect.height + 2 * overhang};
  return {rect.x - overhang, rect.y, rect.width + 2 * overhang, rect.height};
}

bool Slider::canDrag() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  return Panel::allowsInteraction(gameObject());
}

// Orders the range before clamping, since clampToRange relies on it, and notifies no one.
void Slider::awake() {
  if (minValue_ > maxValue_) std::swap(minValue_, maxValue_);
  value_ = clampToRange(value_);
}

void Slider::notify() {
  // A binding may set the slider or add to the list while this runs; with both copied, each
  // binding of this round gets the value it began with.
  const float value = value_;
  const std::vector<Binding> bindings = onValueChanged_;
  for (const Binding& binding : bindings) fireWithValue(binding, value);
  valueChanged.emit(value);
}

}  // namespace ww
