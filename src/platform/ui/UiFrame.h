// The rect an object's children lay out in and the pixels per canvas unit
// there: the canvas rect at a canvas, the widget's own rect at a RectLayout,
// and the parent's frame at any plain object in between.
#pragma once
#include "platform/ui/Rect.h"

namespace ww {

class RectLayout;

class GameObject;

struct UiFrame {
  Rect rect;
  float unitScale = 1;

  static UiFrame of(const GameObject& object);
  // The frame below `parent` for a child that is `object` (for walks that
  // already hold the parent's frame).
  static UiFrame inside(const UiFrame& parent, const GameObject& object);

 private:
  static UiFrame scaledByTransform(UiFrame frame, const RectLayout& layout, const GameObject& object);
};

}  // namespace ww
