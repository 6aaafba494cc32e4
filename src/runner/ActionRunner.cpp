// Pressing, setting, loading and tapping for scripted actions.
#include "runner/ActionRunner.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/GameSetup.h"
#include "platform/core/Binding.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiInput.h"

namespace ww {
namespace {

// Carries out one parsed action on the running game. perform() picks the handler by kind and
// returns how many steps the caller must let pass; it never advances time itself. A press resolves
// its component and argument first and then fires them as a Binding, while clicks and taps go
// through the scene's buttons and canvas. What can't be done is thrown as ActionFailure, so the
// caller can stop the run with a message.
FieldValue argumentValue(const Engine& engine, const std::string& raw) {
  std::optional<nlohmann::json> json = parseCallArgument(raw);
  if (!json || json->is_null()) return FieldValue::null();
  if (json->is_boolean()) return FieldValue::ofBool(json->get<bool>());
  if (json->is_number_integer()) return FieldValue::ofInt(json->get<int64_t>());
  // is_number() is true for integers as well, so the integer case has to come first or 3 would be
  // passed as a float.
  if (json->is_number()) return FieldValue::ofFloat(json->get<double>());
  const std::string text = json->get<std::string>();
  // "@door" passes the object whose id is "door"; a text without the leading @ is passed as it
  // stands.
  if (text.empty() || text[0] != '@') return FieldValue::ofString(text);
  GameObject* object = engine.findById(text.substr(1));
  if (!object) throw ActionFailure(fmt::format("no active object with id '{}'", text.substr(1)));
  return FieldValue::ofObject(object);
}

Component* pressTarget(const Engine& engine, const CallText& call) {
  const ComponentType* type = TypeRegistry::global().find(call.typeName);
  auto matches = [&](Component& c) { return TypeRegistry::global().typeOf(c) == type; };
  if (!call.objectId.empty()) {
    GameObject* object = engine.findById(call.objectId);
    if (!object) throw ActionFailure(fmt::format("no active object with id '{}'", call.objectId));
    for (auto& c : object->components())
      if (matches(*c)) return c.get();
    throw ActionFailure(fmt::format("object '{}' has no component '{}'", call.objectId, call.typeName));
  }
  // Without an id the first active and enabled match is pressed. The branch above, with an id,
  // takes the named object's component without asking whether it is enabled.
  for (Component* c : engine.findAll<Component>())
    if (matches(*c) && c->isActiveAndEnabled()) return c;
  throw ActionFailure(fmt::format("no active component '{}' in scene '{}'", call.typeName, engine.activeSceneName()));
}

}  // namespace

// Part of a step counts as a whole one: 0.02 s is 1.2 steps and gives 2. The small subtraction
// keeps float rounding from pushing an exact count up by one, and a wait of 0 still gives 0.
int ActionRunner::stepsFor(float seconds) { return static_cast<int>(std::ceil(seconds / kStepSeconds - 1e-4)); }

int ActionRunner::perform(const Action& a) {
  switch (a.kind) {
    case Action::Kind::Wait: return stepsFor(a.seconds);
    case Action::Kind::Press: press(a); return 0;
    case Action::Kind::Stick: game_.joystick().setAxes(a.h, a.v); return 0;
    case Action::Kind::Set: set(a); return 0;
    case Action::Kind::Tap:
      if (tap_) tap_(a.x, a.y);
      else tapWidgets(a.x, a.y);
      return 0;
    case Action::Kind::Click: click(a.objectId); return 0;
    case Action::Kind::Load:
      if (!game_.engine().loadScene(a.scene)) throw ActionFailure(fmt::format("no scene named '{}'", a.scene));
      return 1;
  }
  return 0;
}

void ActionRunner::press(const Action& a) {
  Component* target = pressTarget(game_.engine(), a.call);
  Binding binding{Ref<Component>(target), a.call.operation, argumentValue(game_.engine(), a.call.argument)};
  if (!binding.fire()) throw ActionFailure(fmt::format("'{}' failed", a.text));
}

void ActionRunner::click(const std::string& objectId) {
  GameObject* object = game_.engine().findById(objectId);
  if (!object) throw ActionFailure(fmt::format("click: no active object with id '{}'", objectId));
  Button* button = object->getComponent<Button>();
  if (!button) throw ActionFailure(fmt::format("click: '{}' is no button", objectId));
  // A button that refuses clicks stops the run, so a script can't carry on as if the click had
  // worked.
  if (!button->canClick()) throw ActionFailure(fmt::format("click: button '{}' cannot be clicked now", objectId));
  button->click();
}

void ActionRunner::set(const Action& a) {
  PreferenceStore& prefs = game_.prefs();
  // stol and stof throw on text that is no number; parseAction() has already refused such values
  // for these two kinds.
  if (a.valueKind == "int") prefs.setInt(a.key, static_cast<int32_t>(std::stol(a.value)));
  else if (a.valueKind == "float") prefs.setFloat(a.key, std::stof(a.value));
  else prefs.setString(a.key, a.value);
}

// Without a window the screen is the first canvas's size.
void ActionRunner::tapWidgets(float across, float down) {
  Canvas* canvas = game_.engine().findFirst<Canvas>();
  if (!canvas) throw ActionFailure("tap: the scene has no canvas");
  // Shares become canvas units: 0.5 across a canvas 1920 wide is x = 960.
  const Vec2 at{canvas->screenSize().x * across, canvas->screenSize().y * down};
  UiInput input(game_.engine());
  constexpr std::int64_t kTapPointer = 1;
  // The same pointer goes down and up at the same point, with no step in between, which makes it a
  // tap and not a drag.
  input.pointerDown(kTapPointer, at);
  input.pointerUp(kTapPointer, at);
}

}  // namespace ww
