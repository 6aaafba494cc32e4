// Carries out parsed actions on a running game, the same way headless and in
// the window: presses fire the operation as its button would, a click
// clicks a button as a finger would (only when it can be clicked), the stick and
// saved keys are set at once, a load starts the scene. Waiting is the
// caller's: perform() says how many fixed steps an action asks to pass.
// A press that cannot be done throws ActionFailure.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>

#include "runner/Action.h"

namespace ww {

class Game;

struct ActionFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ActionRunner {
 public:
  static constexpr float kStepSeconds = 1.0f / 60.0f;

  // tap: presses and lifts a pointer at a share of the screen; empty taps
  // the game's own widgets at their canvas size (the headless way).
  using Tap = std::function<void(float across, float down)>;
  explicit ActionRunner(Game& game, Tap tap = {}) : game_(game), tap_(std::move(tap)) {}

  // The steps to pass after it: a wait's steps, one after a load, else 0.
  int perform(const Action& action);
  static int stepsFor(float seconds);

 private:
  void press(const Action& action);
  void set(const Action& action);
  void click(const std::string& objectId);
  void tapWidgets(float across, float down);

  Game& game_;
  Tap tap_;
};

}  // namespace ww
