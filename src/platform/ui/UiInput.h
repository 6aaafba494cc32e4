// Pointer routing for widgets, headless: finds the top-most clickable Button
// or draggable Slider under a screen point (pixels, origin top-left, y down)
// and plays presses, drags and releases on it. A button clicks when the
// pointer that pressed it lifts inside it; a slider follows its pointer
// along the track from the press on. Each pointer id holds its own widget.
// A blocking Image on top hides whatever lies under it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawList.h"

namespace ww {

class Button;
class Engine;
class Slider;

class UiInput {
 public:
  struct Hit {
    Button* button = nullptr;
    Slider* slider = nullptr;
    Rect rect;
    explicit operator bool() const { return button || slider; }
  };

  explicit UiInput(const Engine& engine) : engine_(&engine) {}

  Hit hitTest(Vec2 point);

  bool pointerDown(std::int64_t pointerId, Vec2 point);  // whether a widget took the pointer
  // Moves a held pointer; for a pointer that holds nothing (a mouse moving
  // with no button down), updates which button shows as hovered.
  void pointerDrag(std::int64_t pointerId, Vec2 point);
  bool pointerUp(std::int64_t pointerId, Vec2 point);  // whether a button clicked
  void cancelAll();  // lets go of everything without clicking (focus lost, scene changed)

  bool holds(std::int64_t pointerId) const { return findCapture(pointerId) != nullptr; }

 private:
  struct Capture {
    std::int64_t pointerId = 0;
    Ref<Button> button;
    Ref<Slider> slider;
    Rect rect;
  };

  Capture* findCapture(std::int64_t pointerId);
  const Capture* findCapture(std::int64_t pointerId) const;
  void release(std::int64_t pointerId);
  void updateHover(Vec2 point);
  static void dragSlider(const Capture& capture, Vec2 point);

  const Engine* engine_;
  UiDrawList drawList_;
  std::vector<Capture> captures_;
  Ref<Button> hovered_;
};

}  // namespace ww
