// Sends window input where it belongs: a press to the UI when a widget takes
// it or lies under it, else (while the game has named what the stick steers)
// to the floating joystick, which keeps the pointer until it lifts. Keys and the pad feed
// the stick, Escape toggles pause and resume. Focus loss or a scene change
// lets go of everything.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiInput.h"
#include "platform/window/WindowListener.h"

namespace ww {

class Engine;
class Joystick;

class InputRouter : public WindowListener {
 public:
  enum class Owner { none, ui, joystick };

  InputRouter(Engine& engine, Joystick& joystick);
  ~InputRouter() override;
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  void pointerDown(std::int64_t pointerId, Vec2 pixels) override;
  void pointerMove(std::int64_t pointerId, Vec2 pixels) override;
  void pointerUp(std::int64_t pointerId, Vec2 pixels) override;
  void key(WindowKey key, bool down) override;
  void gamepadStick(float x, float yDown) override;
  void focusChanged(bool focused) override;

  Owner ownerOf(std::int64_t pointerId) const;
  void releaseAll();

 private:
  struct Held {
    std::int64_t pointerId;
    Owner owner;
  };
  bool uiCovers(Vec2 pixels);
  void forget(std::int64_t pointerId);

  Engine& engine_;
  Joystick& joystick_;
  UiInput ui_;
  UiDrawList drawList_;
  std::vector<Held> held_;
  Event<const std::string&>::Token sceneToken_ = 0;
};

}  // namespace ww
