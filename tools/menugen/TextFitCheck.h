// The text half of the menu's layout check: every label measured with the
// font the game draws with, in both languages, on the three screen shapes.
// A label's ink must stay inside its rect (no overflow, no wrap into what
// lies below), and no icon picture may cover the ink of a label beside it.
// Labels the game writes are measured with what it writes: the mission
// texts with every catalogue entry, amounts and prices with what the scene
// shows once started.
#pragma once
#include <string>
#include <vector>

#include "SceneJson.h"

namespace ww {
class Engine;
}

namespace menugen {

class TextFitCheck {
 public:
  struct Screen {
    const char* name;
    float width, height;
  };

  // scene: the whole menu with every panel opened up, as the layout check loads it.
  TextFitCheck(std::string sceneText, std::vector<Screen> screens) : sceneText_(std::move(sceneText)), screens_(std::move(screens)) {}

  std::vector<std::string> problems() const;

 private:
  void checkLanguage(const std::string& language, std::vector<std::string>& out) const;

  std::string sceneText_;
  std::vector<Screen> screens_;
};

}  // namespace menugen
