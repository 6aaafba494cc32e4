// Parsing and checking of scripted actions.
#include "runner/Action.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

namespace ww {
namespace {

// Turns one scripted line into an Action, or into a reason why it can't run. parseAction() takes
// the first word as the verb and hands the rest of the line to that verb's branch, which fills
// only its own fields. Numbers go through the strict parsers here, a press is checked against the
// type registry and a load against the engine's scenes. On failure the result is nullopt and the
// error text is set.
bool parseFloat(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it can't use, so end must sit on the terminator: "1.5x" is
  // refused. It also accepts "inf" and "nan", which isfinite turns away.
  if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
  out = value;
  return true;
}

// Accepts a whole decimal number that fits 32 bits and gives back its plain form, so "+007"
// becomes "7".
bool parseInt32(const std::string& text, std::string& normalized) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // The wider type lets an oversized number be seen instead of wrapped: 2147483648 parses, then
  // fails the upper bound.
  if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
  normalized = std::to_string(value);
  return true;
}

std::optional<Action> checkPress(Action a, const Engine&, std::string& error) {
  const ComponentType* type = TypeRegistry::global().find(a.call.typeName);
  if (!type) {
    error = fmt::format("unknown component type '{}'", a.call.typeName);
    return std::nullopt;
  }
  const OperationInfo* op = type->operation(a.call.operation);
  if (!op) {
    error = fmt::format("'{}' has no operation '{}'", a.call.typeName, a.call.operation);
    return std::nullopt;
  }
  if (op->arity == 0 && !a.call.argument.empty()) {
    error = fmt::format("'{}.{}' takes no argument", a.call.typeName, a.call.operation);
    return std::nullopt;
  }
  if (op->arity == 1 && a.call.argument.empty()) {
    error = fmt::format("'{}.{}' needs an argument", a.call.typeName, a.call.operation);
    return std::nullopt;
  }
  // Only the form of the argument is checked. An @id is looked up when the press runs, because
  // earlier actions can change which objects exist.
  if (!parseCallArgument(a.call.argument)) {
    error = fmt::format("argument '{}' is not a number, true/false, a \"text\" or an @id", a.call.argument);
    return std::nullopt;
  }
  return a;
}

}  // namespace

std::optional<Action> parseAction(const std::string& text, const Engine& engine, std::string& error) {
  std::istringstream in(text);
  std::string verb;
  in >> verb;
  Action a;
  a.text = text;
  std::string rest;
  // Leading blanks are skipped, but inner and trailing ones stay, so "wait 2 " with a blank at the
  // end is refused by parseFloat.
  std::getline(in >> std::ws, rest);

  if (verb == "wait") {
    a.kind = Action::Kind::Wait;
    if (!parseFloat(rest, a.seconds) || a.seconds < 0) {
      error = "wait needs a number of seconds (0 or more)";
      return std::nullopt;
    }
    return a;
  }
  if (verb == "press") {
    a.kind = Action::Kind::Press;
    std::optional<CallText> call = parseCallText(rest, error);
    if (!call) return std::nullopt;
    a.call = *call;
    return checkPress(std::move(a), engine, error);
  }
  if (verb == "stick") {
    a.kind = Action::Kind::Stick;
    std::istringstream axes(rest);
    std::string h, v, extra;
    axes >> h >> v >> extra;
    // A missing axis leaves v empty, which parseFloat refuses, and a third word lands in extra:
    // both "stick 0.5" and "stick 0 1 0" fail.
    if (!parseFloat(h, a.h) || !parseFloat(v, a.v) || !extra.empty() || std::abs(a.h) > 1 || std::abs(a.v) > 1) {
      error = "stick needs two axes in -1..1";
      return std::nullopt;
    }
    return a;
  }
  if (verb == "click") {
    a.kind = Action::Kind::Click;
    a.objectId = rest;
    if (a.objectId.empty() || a.objectId.find(' ') != std::string::npos) {
      error = "click needs the id of a button";
      return std::nullopt;
    }
    return a;
  }
  if (verb == "tap") {
    a.kind = Action::Kind::Tap;
    std::istringstream at(rest);
    std::string x, y, extra;
    at >> x >> y >> extra;
    if (!parseFloat(x, a.x) || !parseFloat(y, a.y) || !extra.empty() || a.x < 0 || a.x > 1 || a.y < 0 || a.y > 1) {
      error = "tap needs two shares of the screen in 0..1 (across, down)";
      return std::nullopt;
    }
    return a;
  }
  if (verb == "set") {
    a.kind = Action::Kind::Set;
    std::istringstream parts(rest);
    parts >> a.key >> a.valueKind;
    // The value is the remainder of the line, so a text may contain spaces. It may also be empty,
    // since only the key is required for that kind.
    std::getline(parts >> std::ws, a.value);
    if (a.key.empty()) {
      error = "set needs KEY int|float|text VALUE";
      return std::nullopt;
    }
    float f = 0;
    std::string normalized;
    if (a.valueKind == "int" && parseInt32(a.value, normalized)) return a;
    if (a.valueKind == "float" && parseFloat(a.value, f)) return a;
    if (a.valueKind == "text") return a;
    error = "set needs KEY int|float|text VALUE with a value of that kind";
    return std::nullopt;
  }
  if (verb == "load") {
    a.kind = Action::Kind::Load;
    a.scene = rest;
    if (!engine.hasScene(a.scene)) {
      error = fmt::format("no scene named '{}'", a.scene);
      return std::nullopt;
    }
    return a;
  }
  error = verb.empty() ? "empty action" : fmt::format("unknown action '{}'", verb);
  return std::nullopt;
}

}  // namespace ww
