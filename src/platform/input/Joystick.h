// The on-screen joystick's logic, without drawing: a floating touch stick,
// movement keys, a gamepad's left stick and a headless override, merged into
// two axes in [-1, 1] (right and up positive), plus what the renderer needs
// to draw the stick, and the object the game has the stick steer (its focus:
// a touch plants the stick only while the focus exists).
// Depends on: core (Ref, GameObject by name only).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/core/Object.h"

namespace ww {

class GameObject;

// Our own names for the movement keys; the window backend maps its codes here.
enum class JoystickKey { w, a, s, d, up, down, left, right };

// Screen rectangle in pixels, y down. The default covers the whole plane.
struct ScreenRect {
  glm::vec2 min{-1.0e9f, -1.0e9f};
  glm::vec2 max{1.0e9f, 1.0e9f};
  bool contains(glm::vec2 point) const;
};

struct JoystickConfig {
  ScreenRect activeArea;            // where a touch may plant the stick
  float radius = 80.0f;             // pixels of drag for full deflection
  float deadZone = 0.1f;            // fraction of the radius that reads as 0
  float gamepadDeadZone = 0.2f;     // fraction of the raw stick range
};

class Joystick {
 public:
  Joystick() = default;
  explicit Joystick(const JoystickConfig& config);

  void setConfig(const JoystickConfig& config);
  const JoystickConfig& config() const { return config_; }

  // Touch and mouse, pixels with y down. The first pointer to go down inside
  // the active area plants the stick there and drives it until it lifts;
  // every other pointer is ignored meanwhile. Returns whether it was taken.
  bool pointerDown(std::int64_t pointerId, glm::vec2 screen);
  void pointerMove(std::int64_t pointerId, glm::vec2 screen);
  void pointerUp(std::int64_t pointerId);

  void setKey(JoystickKey key, bool held);
  // Raw left stick in [-1, 1] as pads report it: x right, y down.
  void setGamepadStick(float x, float yDown);
  // Forgets every held source (focus lost, scene changed); the override stays.
  void releaseAll();

  // Headless control: these axes (clamped to [-1, 1]) win over every other
  // source until cleared.
  void setAxes(float horizontal, float vertical);
  void clearAxes();
  bool overridden() const { return overridden_; }

  // The source with the largest deflection decides both axes, so mixing a key
  // with a slight stick drift never bends the direction the player chose.
  float horizontal() const { return axes().x; }
  float vertical() const { return axes().y; }
  glm::vec2 axes() const;

  // What the stick steers, named by the game; empty once that object is gone.
  void setFocus(GameObject* focus);
  GameObject* focus() const { return focus_.get(); }

  // For the renderer: the stick shows only while a pointer holds it.
  bool visible() const { return pointerHeld_; }
  glm::vec2 origin() const { return origin_; }
  glm::vec2 knob() const;  // origin plus the drag, held within the radius

 private:
  glm::vec2 stickAxes() const;
  glm::vec2 keyAxes() const;
  glm::vec2 gamepadAxes() const;

  JoystickConfig config_;
  bool pointerHeld_ = false;
  std::int64_t pointerId_ = 0;
  glm::vec2 origin_{0.0f};
  glm::vec2 drag_{0.0f};  // pixels from the origin, y down
  std::array<bool, static_cast<std::size_t>(JoystickKey::right) + 1> keys_{};
  glm::vec2 gamepadRaw_{0.0f};  // x right, y down
  bool overridden_ = false;
  glm::vec2 override_{0.0f};
  Ref<GameObject> focus_;
};

}  // namespace ww
