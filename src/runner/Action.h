// The runner's scripted actions (--do "..."), parsed and checked
// before anything runs, so a malformed one never touches the saved state.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/scene_data/CallText.h"

namespace ww {

class Engine;

struct Action {
  enum class Kind { Wait, Press, Stick, Set, Load, Tap, Click };
  Kind kind = Kind::Wait;
  std::string text;          // as written, for messages
  float seconds = 0;         // Wait
  CallText call;             // Press
  float h = 0, v = 0;        // Stick
  float x = 0, y = 0;        // Tap: shares of the screen's width and height from its top-left
  std::string key, valueKind, value;  // Set: kind is int, float or text
  std::string scene;         // Load
  std::string objectId;      // Click: the button's scene-data id
};

// Parses one action; nullopt and a reason when it is malformed or names an
// unknown type, operation or scene.
std::optional<Action> parseAction(const std::string& text, const Engine& engine, std::string& error);

}  // namespace ww
