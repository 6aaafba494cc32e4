// Finding the resume or pause button by its bindings: the first clickable
// button whose onClick calls the operation.
#include "platform/window/PauseShortcut.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace ww {

Button* PauseShortcut::boundTo(const Engine& engine, const char* operation) {
  for (Button* button : engine.findAll<Button>()) {
    if (!button->canClick()) continue;
    for (const Binding& binding : button->onClick())
      if (binding.operation == operation) return button;
  }
  return nullptr;
}

Button* PauseShortcut::find(const Engine& engine) {
  if (Button* resume = boundTo(engine, kResumeOperation)) return resume;
  return boundTo(engine, kPauseOperation);
}

bool PauseShortcut::press(const Engine& engine) {
  Button* button = find(engine);
  return button && button->click();
}

}  // namespace ww
