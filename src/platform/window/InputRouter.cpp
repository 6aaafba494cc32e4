// Input routing: who holds each pointer, the UI's share of the screen,
// and the key table.
#include "platform/window/InputRouter.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/window/PauseShortcut.h"

namespace ww {
namespace {

// Writes out only when it returns true. Escape, or a key outside the table, leaves it untouched,
// so a caller must test the result before reading it.
bool joystickKeyFor(WindowKey key, JoystickKey& out) {
  switch (key) {
    case WindowKey::w: out = JoystickKey::w; return true;
    case WindowKey::a: out = JoystickKey::a; return true;
    case WindowKey::s: out = JoystickKey::s; return true;
    case WindowKey::d: out = JoystickKey::d; return true;
    case WindowKey::up: out = JoystickKey::up; return true;
    case WindowKey::down: out = JoystickKey::down; return true;
    case WindowKey::left: out = JoystickKey::left; return true;
    case WindowKey::right: out = JoystickKey::right; return true;
    case WindowKey::escape: return false;
  }
  return false;
}

}  // namespace

InputRouter::InputRouter(Engine& engine, Joystick& joystick) : engine_(engine), joystick_(joystick), ui_(engine) {
  // The callback captures this, so the token is kept for the destructor to end the subscription;
  // otherwise a later scene load would call into a dead router.
  sceneToken_ = engine_.sceneLoaded.subscribe([this](const std::string&) { releaseAll(); });
}

InputRouter::~InputRouter() { engine_.sceneLoaded.unsubscribe(sceneToken_); }

// A press on a widget that would not take it (a disabled button, a popup's
// backdrop) still belongs to the UI: it must not steer the tornado. A widget
// faded out to nothing (a menu put away) shows nothing and keeps nothing.
bool InputRouter::uiCovers(Vec2 pixels) {
  // Rebuilt for each press the UI did not take, so the test sees the widgets as they stand now and
  // not as an earlier press found them.
  drawList_.rebuild(engine_);
  for (const UiNode& node : drawList_.nodes()) {
    if (!node.rect.contains(pixels) || node.alpha <= 0) continue;
    const GameObject& object = *node.object;
    const Image* image = object.getComponent<Image>();
    if (image && image->blocksPointer() && image->isActiveAndEnabled()) return true;
    const Button* button = object.getComponent<Button>();
    if (button && button->isActiveAndEnabled()) return true;
    const Slider* slider = object.getComponent<Slider>();
    if (slider && slider->isActiveAndEnabled()) return true;
  }
  return false;
}

// Tries the UI, then the covered area, then the stick, and stops at the first that claims the
// press. Dropping an old entry for the same id first keeps one owner per pointer, which ownerOf
// relies on since it returns the first match.
void InputRouter::pointerDown(std::int64_t pointerId, Vec2 pixels) {
  forget(pointerId);
  if (ui_.pointerDown(pointerId, pixels)) {
    held_.push_back({pointerId, Owner::ui});
    return;
  }
  if (uiCovers(pixels)) {
    // Returning here is what keeps the press from the stick. ownerOf answers none for this entry
    // just as for an unknown pointer, so later moves only hover and the release reaches nobody.
    held_.push_back({pointerId, Owner::none});
    return;
  }
  if (joystick_.focus() && joystick_.pointerDown(pointerId, pixels)) held_.push_back({pointerId, Owner::joystick});
}

void InputRouter::pointerMove(std::int64_t pointerId, Vec2 pixels) {
  switch (ownerOf(pointerId)) {
    case Owner::ui: ui_.pointerDrag(pointerId, pixels); return;
    case Owner::joystick: joystick_.pointerMove(pointerId, pixels); return;
    case Owner::none:
      ui_.pointerDrag(pointerId, pixels);  // hover for a pointer that holds nothing
      return;
  }
}

void InputRouter::pointerUp(std::int64_t pointerId, Vec2 pixels) {
  // Read before forget, which would turn the answer into none and lose the release. The entry is
  // gone before the handlers run, so whatever a click sets off finds the pointer already let go.
  const Owner owner = ownerOf(pointerId);
  forget(pointerId);
  if (owner == Owner::ui) ui_.pointerUp(pointerId, pixels);
  if (owner == Owner::joystick) joystick_.pointerUp(pointerId);
}

void InputRouter::key(WindowKey key, bool down) {
  if (key == WindowKey::escape) {
    // Acts on the press alone; acting on the release too would toggle the pause straight back.
    if (down) PauseShortcut::press(engine_);
    return;
  }
  JoystickKey stickKey;
  if (joystickKeyFor(key, stickKey)) joystick_.setKey(stickKey, down);
}

void InputRouter::gamepadStick(float x, float yDown) { joystick_.setGamepadStick(x, yDown); }

void InputRouter::focusChanged(bool focused) {
  if (!focused) releaseAll();
}

InputRouter::Owner InputRouter::ownerOf(std::int64_t pointerId) const {
  for (const Held& h : held_)
    if (h.pointerId == pointerId) return h.owner;
  return Owner::none;
}

void InputRouter::forget(std::int64_t pointerId) {
  std::erase_if(held_, [pointerId](const Held& h) { return h.pointerId == pointerId; });
}

// A finger still down afterwards owns nothing: its moves go to the UI as hover and its release is
// dropped, until it presses again.
void InputRouter::releaseAll() {
  held_.clear();
  ui_.cancelAll();
  joystick_.releaseAll();
}

}  // namespace ww
