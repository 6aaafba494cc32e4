// A line along the bottom of the screen, over every scene, telling the player
// their progress is not being saved. It asks a probe (the saved-state store's
// saveProblem) about once a second, so a store that fills up during play
// shows the line from then on. Owns its canvas and label; survives loads.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"

namespace ww {

class Engine;
class Text;

class SaveProblemNotice : public Component {
 public:
  using Probe = std::function<std::optional<std::string>()>;

  // Makes the notice on its own top-most canvas, kept across scene loads.
  static SaveProblemNotice& create(Engine& engine, Probe probe, std::string message);

  void update() override;
  bool showing() const;

 private:
  void refresh();

  Probe probe_;
  std::string message_;
  Text* label_ = nullptr;
  int framesToNextCheck_ = 0;
};

}  // namespace ww
