// Frames resolved up the parent chain, or one step down from a known frame.
#include "platform/ui/UiFrame.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

namespace ww {

UiFrame UiFrame::inside(const UiFrame& parent, const GameObject& object) {
  if (const Canvas* canvas = object.getComponent<Canvas>()) return {canvas->rect(), canvas->scaleFactor()};
  if (const RectLayout* layout = object.getComponent<RectLayout>())
    return {layout->computeRect(parent.rect, parent.unitScale), parent.unitScale};
  return parent;
}

UiFrame UiFrame::of(const GameObject& object) {
  const UiFrame parent = object.parent() ? of(*object.parent()) : UiFrame{};
  return inside(parent, object);
}

}  // namespace ww
