// The script's step rules: the first step starts the scene, actions run
// before the steps that follow, the bot steers before each step and looks
// after it.
#include "runner/WindowScript.h"

#include <cmath>

#include <fmt/format.h>

#include "game/GameSetup.h"
#include "runner/MatchBot.h"

namespace ww {

WindowScript::WindowScript(Game& game, Plan plan, ActionRunner::Tap tap)
    : game_(game), plan_(std::move(plan)), runner_(game, std::move(tap)) {}

WindowScript::~WindowScript() = default;

void WindowScript::fail(std::string message) {
  error_ = std::move(message);
  finished_ = true;
}

bool WindowScript::runActions() {
  while (nextAction_ < plan_.actions.size()) {
    const Action& action = plan_.actions[nextAction_++];
    try {
      waiting_ = runner_.perform(action);
    } catch (const ActionFailure& failure) {
      fail(failure.what());
      return false;
    }
    if (waiting_ > 0) {
      --waiting_;  // this step is the first one waited
      return false;
    }
  }
  return true;
}

void WindowScript::beforeStep() {
  if (finished_ || steps_ == 0) return;  // the first step starts the scene
  if (waiting_ > 0) {
    --waiting_;
    return;
  }
  if (!runActions()) return;
  if (plan_.bot && !bot_ && !botResult_) {
    if (!MatchBot::canPlay(game_.engine())) {
      fail(fmt::format("--bot: scene '{}' holds no match to play", game_.engine().activeSceneName()));
      return;
    }
    bot_ = std::make_unique<MatchBot>(game_.engine());
  }
  if (bot_) {
    bot_->steer();
    return;
  }
  if (stepsLeft_ < 0 && (plan_.stepsAfter >= 0 || botResult_)) stepsLeft_ = plan_.stepsAfter >= 0 ? plan_.stepsAfter : kBotLingerSteps;
  if (stepsLeft_ == 0) finished_ = true;
  if (stepsLeft_ > 0) --stepsLeft_;
}

void WindowScript::afterStep() {
  ++steps_;
  if (!bot_) return;
  bot_->observe();
  if (!bot_->over()) return;
  botResult_ = bot_->result();
  bot_.reset();
}

nlohmann::ordered_json WindowScript::result() const {
  if (botResult_) return *botResult_;
  return {{"scene", game_.engine().activeSceneName()},
          {"frames", steps_},
          {"seconds", std::round(static_cast<double>(steps_) * ActionRunner::kStepSeconds * 1000.0) / 1000.0}};
}

}  // namespace ww
