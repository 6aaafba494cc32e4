// What a window run plays along with the game, step by step: the --do
// actions in order (waits count fixed steps, as headless), then the bot's
// match, then a number of further steps or, with none asked, play until the
// window closes; or a recording played back. A last step, when given, ends
// the run there, even mid-match (for pictures of a match in progress). It records the run when asked
// (the player's clicks and closes too). Its result is the run's last line, as headless.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/window/GameWindow.h"
#include "runner/Action.h"
#include "runner/ActionRunner.h"
#include "runner/Replay.h"

namespace ww {

class Game;
class MatchBot;

class WindowScript : public StepDriver {
 public:
  static constexpr int kBotLingerSteps = 180;  // the results stay this long after the bot's match

  struct Plan {
    std::vector<Action> actions;
    bool bot = false;
    int stepsAfter = -1;  // after the actions and the bot; -1: until the window closes
    int untilStep = 0;    // the run ends at this step whatever is still going; 0: no such end
  };

  WindowScript(Game& game, Plan plan, ActionRunner::Tap tap, ReplayRecorder* recorder = nullptr,
               ReplayPlayer* player = nullptr);
  ~WindowScript() override;

  void beforeStep() override;
  void afterStep() override;
  bool finished() const override { return finished_; }

  int steps() const { return steps_; }
  // An input the player gave between steps: it goes before the next one.
  void notePlayerInput(std::string kind, std::string text);
  const std::string& error() const { return error_; }  // empty unless an action or the bot failed
  nlohmann::ordered_json result() const;

 private:
  void plan();        // the script's part of a step
  bool runActions();  // false while an action's wait is still passing
  void fail(std::string message);

  Game& game_;
  Plan plan_;
  ActionRunner runner_;
  ReplayTape tape_;
  bool inStep_ = false;
  size_t nextAction_ = 0;
  int waiting_ = 0;
  std::unique_ptr<MatchBot> bot_;
  std::optional<nlohmann::ordered_json> botResult_;
  int stepsLeft_ = -1;
  int steps_ = 0;
  bool finished_ = false;
  std::string error_;
};

}  // namespace ww
