// UiInput: the top-most search over the draw list and per-pointer captures.
#include "platform/ui/UiInput.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace ww {
namespace {

// Turns pointer events into button and slider state. hitTest() rebuilds the draw list and searches
// it; pointerDown() stores the result as a capture under the pointer's id, and drags and releases
// then work from that capture without searching again. A pointer without a capture only moves the
// hover, which hovered_ remembers between calls. Captures and hover are kept as Refs and fetched
// anew on each use, with a null check.
float clampUnit(float value) {
  if (!(value > 0)) return 0;
  return value > 1 ? 1 : value;
}

// Screen y grows downwards, so a vertical track is measured up from its bottom: with the bottom at
// 300 and a height of 200, a point at y 250 gives 0.25. A track with no length gives 0 instead of
// dividing by zero.
float fractionAlong(const Rect& track, Vec2 point, bool vertical) {
  if (vertical) return track.height > 0 ? clampUnit((track.bottom() - point.y) / track.height) : 0;
  return track.width > 0 ? clampUnit((point.x - track.x) / track.width) : 0;
}

}  // namespace

UiInput::Hit UiInput::hitTest(Vec2 point) {
  drawList_.rebuild(*engine_);
  const std::vector<UiNode>& nodes = drawList_.nodes();
  for (size_t i = nodes.size(); i-- > 0;) {
    const UiNode& node = nodes[i];
    Slider* slider = node.object->getComponent<Slider>();
    // The grab area is tested apart from the rect, so a slider can be taken by a point outside its
    // own rect.
    const bool onSlider = slider && slider->grabArea(node.rect, node.unitScale).contains(point);
    if (!onSlider && !node.rect.contains(point)) continue;
    if (node.interactable) {
      Button* button = node.object->getComponent<Button>();
      if (button && button->interactable() && button->isActiveAndEnabled() && node.rect.contains(point))
        return {button, nullptr, node.rect};
      if (onSlider && slider->interactable() && slider->isActiveAndEnabled()) return {nullptr, slider, node.rect};
    }
    // A widget that cannot be used still gets this far, so its Image can block the pointer. A
    // point in the grab area alone is not blocked by it.
    if (!node.rect.contains(point)) continue;
    const Image* image = node.object->getComponent<Image>();
    if (image && image->blocksPointer() && image->isActiveAndEnabled()) return {};
  }
  return {};
}

bool UiInput::pointerDown(std::int64_t pointerId, Vec2 point) {
  // Drops an older capture of the same id, so findCapture() has at most one to find.
  release(pointerId);
  const Hit hit = hitTest(point);
  if (!hit) return false;
  // The rect is the one at press time; later drags and the release are measured against it even if
  // the widget moves.
  Capture capture{pointerId, Ref<Button>(hit.button), Ref<Slider>(hit.slider), hit.rect};
  if (hit.button) {
    hit.button->setPressed(true);
    hit.button->setHovered(true);
  }
  if (hit.slider) dragSlider(capture, point);
  captures_.push_back(capture);
  return true;
}

void UiInput::pointerDrag(std::int64_t pointerId, Vec2 point) {
  Capture* capture = findCapture(pointerId);
  if (!capture) {
    updateHover(point);
    return;
  }
  if (Button* button = capture->button.get()) {
    const bool inside = capture->rect.contains(point);
    button->setPressed(inside);
    button->setHovered(inside);
  }
  dragSlider(*capture, point);
}

bool UiInput::pointerUp(std::int64_t pointerId, Vec2 point) {
  Capture* capture = findCapture(pointerId);
  if (!capture) return false;
  // Copied because release() erases the entry that capture points to.
  const Capture ended = *capture;
  release(pointerId);
  dragSlider(ended, point);
  Button* button = ended.button.get();
  if (!button) return false;
  button->setPressed(false);
  button->setHovered(false);
  if (hovered_.get() == button) hovered_.reset();  // the next move decides hover afresh
  // The click comes last, once the capture is gone and the button's pressed and hovered states are
  // cleared.
  return ended.rect.contains(point) && button->click();
}

void UiInput::cancelAll() {
  for (const Capture& capture : captures_)
    if (Button* button = capture.button.get()) {
      button->setPressed(false);
      button->setHovered(false);
    }
  captures_.clear();
  if (Button* button = hovered_.get()) button->setHovered(false);
  hovered_.reset();
}

UiInput::Capture* UiInput::findCapture(std::int64_t pointerId) {
  for (Capture& capture : captures_)
    if (capture.pointerId == pointerId) return &capture;
  return nullptr;
}

const UiInput::Capture* UiInput::findCapture(std::int64_t pointerId) const {
  for (const Capture& capture : captures_)
    if (capture.pointerId == pointerId) return &capture;
  return nullptr;
}

void UiInput::release(std::int64_t pointerId) {
  std::erase_if(captures_, [pointerId](const Capture& c) { return c.pointerId == pointerId; });
}

void UiInput::updateHover(Vec2 point) {
  Button* over = hitTest(point).button;
  if (hovered_.get() == over) return;
  if (Button* previous = hovered_.get()) previous->setHovered(false);
  hovered_ = Ref<Button>(over);
  if (over) over->setHovered(true);
}

void UiInput::dragSlider(const Capture& capture, Vec2 point) {
  Slider* slider = capture.slider.get();
  // Asked on each move, so a slider that stops being draggable while held stays where it is.
  if (!slider || !slider->canDrag()) return;
  slider->setNormalizedValue(fractionAlong(capture.rect, point, slider->vertical()));
}

}  // namespace ww
