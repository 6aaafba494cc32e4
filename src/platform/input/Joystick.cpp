// Turns pointer drags, held keys and raw pad axes into the joystick's axes.
// Every source is kept as raw state and mapped on query, so a source that
// stops reporting (a lifted touch, a released key) can never leave stale axes.
#include "platform/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"

namespace ww {

namespace {

constexpr float kMinRadius = 1.0f;

float clampUnit(float value) {
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, -1.0f, 1.0f);
}

float clampFraction(float value) {
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, 0.0f, 0.95f);
}

// Radial dead zone on a deflection of any length: inside it reads 0, beyond it
// the remaining range is stretched back to [0, 1] so the output has no step.
glm::vec2 applyDeadZone(glm::vec2 deflection, float deadZone) {
  const float length = glm::length(deflection);
  if (!(length > deadZone)) return glm::vec2(0.0f);
  const float clampedLength = std::min(length, 1.0f);
  const float scaled = (clampedLength - deadZone) / (1.0f - deadZone);
  return deflection / length * scaled;
}

// Screen and pad report y down; the axes report up as positive.
glm::vec2 upPositive(glm::vec2 yDown) { return {yDown.x, -yDown.y}; }

std::size_t keyIndex(JoystickKey key) { return static_cast<std::size_t>(key); }

}  // namespace

bool ScreenRect::contains(glm::vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

Joystick::Joystick(const JoystickConfig& config) { setConfig(config); }

void Joystick::setConfig(const JoystickConfig& config) {
  config_ = config;
  if (!(config_.radius >= kMinRadius)) config_.radius = kMinRadius;
  config_.deadZone = clampFraction(config_.deadZone);
  config_.gamepadDeadZone = clampFraction(config_.gamepadDeadZone);
}

bool Joystick::pointerDown(std::int64_t pointerId, glm::vec2 screen) {
  if (pointerHeld_) return false;
  if (!config_.activeArea.contains(screen)) return false;
  pointerHeld_ = true;
  pointerId_ = pointerId;
  origin_ = screen;
  drag_ = glm::vec2(0.0f);
  return true;
}

void Joystick::pointerMove(std::int64_t pointerId, glm::vec2 screen) {
  if (!pointerHeld_ || pointerId != pointerId_) return;
  if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return;
  drag_ = screen - origin_;
}

void Joystick::pointerUp(std::int64_t pointerId) {
  if (!pointerHeld_ || pointerId != pointerId_) return;
  pointerHeld_ = false;
  drag_ = glm::vec2(0.0f);
}

void Joystick::setKey(JoystickKey key, bool held) {
  const std::size_t index = keyIndex(key);
  if (index >= keys_.size()) return;
  keys_[index] = held;
}

void Joystick::setGamepadStick(float x, float yDown) {
  gamepadRaw_ = {clampUnit(x), clampUnit(yDown)};
}

void Joystick::releaseAll() {
  pointerHeld_ = false;
  drag_ = glm::vec2(0.0f);
  keys_.fill(false);
  gamepadRaw_ = glm::vec2(0.0f);
}

void Joystick::setAxes(float horizontal, float vertical) {
  overridden_ = true;
  override_ = {clampUnit(horizontal), clampUnit(vertical)};
}

void Joystick::clearAxes() {
  overridden_ = false;
  override_ = glm::vec2(0.0f);
}

glm::vec2 Joystick::axes() const {
  if (overridden_) return override_;
  glm::vec2 strongest = stickAxes();
  for (const glm::vec2 candidate : {keyAxes(), gamepadAxes()}) {
    if (glm::length(candidate) > glm::length(strongest)) strongest = candidate;
  }
  return strongest;
}

glm::vec2 Joystick::knob() const {
  const float length = glm::length(drag_);
  if (length <= config_.radius) return origin_ + drag_;
  return origin_ + drag_ / length * config_.radius;
}

glm::vec2 Joystick::stickAxes() const {
  if (!pointerHeld_) return glm::vec2(0.0f);
  return upPositive(applyDeadZone(drag_ / config_.radius, config_.deadZone));
}

glm::vec2 Joystick::keyAxes() const {
  auto held = [this](JoystickKey key) { return keys_[keyIndex(key)]; };
  const bool right = held(JoystickKey::d) || held(JoystickKey::right);
  const bool left = held(JoystickKey::a) || held(JoystickKey::left);
  const bool up = held(JoystickKey::w) || held(JoystickKey::up);
  const bool down = held(JoystickKey::s) || held(JoystickKey::down);
  // Opposite keys held together cancel out.
  const glm::vec2 direction{static_cast<float>(right) - static_cast<float>(left),
                            static_cast<float>(up) - static_cast<float>(down)};
  const float length = glm::length(direction);
  if (length == 0.0f) return glm::vec2(0.0f);
  return direction / length;
}

glm::vec2 Joystick::gamepadAxes() const {
  return upPositive(applyDeadZone(gamepadRaw_, config_.gamepadDeadZone));
}

void Joystick::setFocus(GameObject* focus) { focus_ = Ref<GameObject>(focus); }

}  // namespace ww
