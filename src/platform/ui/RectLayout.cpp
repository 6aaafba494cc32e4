// Rect resolution: per axis, the anchors mark a span of the parent, the
// widget's extent is that span plus its size, and the pivot lands at the
// offset from the point the pivot picks between the anchors.
#include "platform/ui/RectLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiFrame.h"

namespace ww {

Rect RectLayout::computeRect(Rect parentRect, float unitScale) const {
  const Vec2 anchorLow = parentRect.min() + parentRect.size() * anchorMin_;
  const Vec2 anchorHigh = parentRect.min() + parentRect.size() * anchorMax_;
  const Vec2 extent = (anchorHigh - anchorLow) + size_ * unitScale;
  const Vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot_;
  const Vec2 topLeft = reference + offset_ * unitScale - extent * pivot_;
  return {topLeft.x, topLeft.y, extent.x, extent.y};
}

Rect RectLayout::screenRect() const { return UiFrame::of(gameObject()).rect; }

}  // namespace ww
