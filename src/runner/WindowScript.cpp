// The script's step rules: the first step starts the scene, actions run
// before the steps that follow, the bot steers before each step and looks
// after it.
#include "runner/WindowScript.h"

#include <cmath>

#include <fmt/format.h>

#include "game/GameSetup.h"
#include "runner/MatchBot.h"

namespace ww {

WindowScript::WindowScript(Game& game, Plan plan, ActionRunner::Tap tap, ReplayRecorder* recorder, ReplayPlayer* player)
    : game_(game), plan_(std::move(plan)), runner_(game, std::move(tap)), tape_(game, runner_, recorder, player) {}

void WindowScript::notePlayerInput(std::string kind, std::string text) {
  if (!inStep_ && !tape_.replaying()) tape_.note(steps_, std::move(kind), std::move(text));
}

WindowScript::~WindowScript() = default;

void WindowScript::fail(std::string message) {
  error_ = std::move(message);
  finished_ = true;
}

bool WindowScript::runActions() {
  while (nextAction_ < plan_.actions.size()) {
    const Action& action = plan_.actions[nextAction_++];
    // A tap is recorded as what it did (a click, a close): the screen it fell on may differ on playback.
    const bool tap = action.kind == Action::Kind::Tap;
    if (action.kind != Action::Kind::Wait && !tap) tape_.note(steps_, "do", action.text);
    try {
      inStep_ = !tap;
      waiting_ = runner_.perform(action);
      inStep_ = true;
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
  inStep_ = true;
  plan();
  if (!finished_) tape_.beforeStep(steps_);
  inStep_ = false;
}

void WindowScript::plan() {
  if (tape_.replayDone(steps_)) finished_ = true;
  if (plan_.untilStep > 0 && steps_ >= plan_.untilStep) finished_ = true;
  if (finished_ || steps_ == 0 || tape_.replaying()) return;  // the first step starts the scene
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
    tape_.note(steps_, "bot", "");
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
  tape_.afterStep(steps_);
  if (!tape_.failure().empty()) fail(tape_.failure());
  if (!bot_) return;
  bot_->observe();
  if (!bot_->over()) return;
  botResult_ = bot_->result();
  bot_.reset();
}

nlohmann::ordered_json WindowScript::result() const {
  if (botResult_) return *botResult_;
  if (std::optional<nlohmann::ordered_json> watched = tape_.watchedResult()) return *watched;
  return {{"scene", game_.engine().activeSceneName()},
          {"frames", steps_},
          {"seconds", std::round(static_cast<double>(steps_) * ActionRunner::kStepSeconds * 1000.0) / 1000.0}};
}

}  // namespace ww
