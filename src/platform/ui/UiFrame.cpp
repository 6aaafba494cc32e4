// Frames resolved up the parent chain, or one step down from a known frame.
#include "platform/ui/UiFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

namespace ww {

// A widget's local scale (what the interface animations tween) shrinks or
// grows its rect about its pivot, and everything inside it with it.
UiFrame UiFrame::scaledByTransform(UiFrame frame, const RectLayout& layout, const GameObject& object) {
  const Vec3 scale = object.transform().localScale();
  if (scale.x == 1.0f && scale.y == 1.0f) return frame;
  const Vec2 pivotPoint = frame.rect.min() + frame.rect.size() * layout.pivot();
  const Vec2 size = frame.rect.size() * glm::abs(Vec2(scale.x, scale.y));
  const Vec2 topLeft = pivotPoint - size * layout.pivot();
  frame.rect = {topLeft.x, topLeft.y, size.x, size.y};
  frame.unitScale *= std::min(std::abs(scale.x), std::abs(scale.y));
  return frame;
}

UiFrame UiFrame::inside(const UiFrame& parent, const GameObject& object) {
  if (const Canvas* canvas = object.getComponent<Canvas>()) return {canvas->rect(), canvas->scaleFactor()};
  if (const RectLayout* layout = object.getComponent<RectLayout>())
    return scaledByTransform({layout->computeRect(parent.rect, parent.unitScale), parent.unitScale}, *layout, object);
  return parent;
}

UiFrame UiFrame::of(const GameObject& object) {
  const UiFrame parent = object.parent() ? of(*object.parent()) : UiFrame{};
  return inside(parent, object);
}

}  // namespace ww
