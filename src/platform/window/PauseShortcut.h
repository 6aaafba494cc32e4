// The Escape key's meaning: a toggle. It presses the scene's resume button
// while one can be clicked (the pause screen is up), else its pause button,
// exactly as a click would (its bindings fire in order). Buttons are recognised by the
// operation they are bound to, since scenes name their buttons freely.
#pragma once

namespace ww {

class Button;
class Engine;

class PauseShortcut {
 public:
  static constexpr const char* kPauseOperation = "PausarJogo";
  static constexpr const char* kResumeOperation = "DespausarJogo";

  static Button* find(const Engine& engine);  // the button Escape would press, or null
  static bool press(const Engine& engine);    // whether a button was clicked

 private:
  static Button* boundTo(const Engine& engine, const char* operation);
};

}  // namespace ww
