// A rectangle on the screen in pixels. The screen's origin is its top-left
// corner and y grows downwards, the way pointer input reports positions.
#pragma once
#include "platform/core/Math.h"

namespace ww {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float left() const { return x; }
  float top() const { return y; }
  float right() const { return x + width; }
  float bottom() const { return y + height; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Half-open, so two rects that share an edge never both claim a point on it.
  bool contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ww
