// Where a widget sits inside its parent's rect. Anchors are fractions of the
// parent rect, (0, 0) its top-left corner and (1, 1) its bottom-right, so y
// grows downwards like the screen. With both anchors of an axis equal the
// widget keeps its size; apart, it stretches with the parent and `size` is
// how much larger than the anchored span it is (negative insets it). The
// pivot is the widget's own point, in fractions of its rect, that `offset`
// places relative to the anchors. Size and offset are canvas units.
// Layout ignores the object's Transform.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace ww {

class RectLayout : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
  void setAnchor(Vec2 both) { anchorMin_ = anchorMax_ = both; }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot) { pivot_ = pivot; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) { size_ = size; }
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset) { offset_ = offset; }

  // This widget's rect inside parentRect, pixels in and out; unitScale turns
  // size and offset from canvas units into pixels.
  Rect computeRect(Rect parentRect, float unitScale = 1.0f) const;

  // The rect on the screen, resolved through every ancestor that has a
  // RectLayout up to the canvas. Without a canvas above it, the widget lays
  // out in an empty rect at the origin with one pixel per unit.
  Rect screenRect() const;

 private:
  friend void registerUiComponents();
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_{100, 100};
  Vec2 offset_{0, 0};
};

}  // namespace ww
