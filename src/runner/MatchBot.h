// A player for headless runs: from the countdown to the results screen it
// pushes the joystick toward the nearest standing object the tornado is big
// enough to wreck (or a pick-up), the way a thumb would, through the same
// yaw mapping the tornado uses. Targets come from the physics system's
// sphere query around the tornado, widened only when nothing is near, and
// are chosen again every few frames, so a frame costs about the same on a
// map of 3,000 objects as on one of 50,000.
//
//   MatchBot bot(engine);            // after the map scene has started
//   nlohmann::ordered_json line = bot.play();
#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace ww {

class Collider;
class Joystick;
class ObjetoDestruivel;
class PhysicsSystem;
class PlayerTornado;

class MatchBot {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr double kTimeAttackLimitSeconds = 30 * 60;  // then the run counts as not finished
  static constexpr int kRetargetFrames = 8;

  // A bot that does not steer only watches (a replay's inputs drive the match) and gives the same line.
  explicit MatchBot(Engine& engine, bool steers = true);

  // Whether the loaded scene holds a match the bot can play.
  static bool canPlay(const Engine& engine);

  // Steer, step and watch, frame after frame, until the results show or the
  // time limit passes; returns the result line.
  nlohmann::ordered_json play();

  // The same loop one frame at a time (for measuring): steer() before the
  // engine's tick, observe() after it.
  void steer();
  void observe();
  bool over() const { return over_; }
  nlohmann::ordered_json result() const;
  int32_t awardedXp() const;

 private:
  bool timed() const { return timed_; }
  bool matchRunning() const;
  bool needsNewTarget() const;
  struct Pick;
  void chooseTarget();
  void weigh(Collider& collider, Vec3 here, float scale, Pick& free, Pick& touched) const;
  bool touching(const Collider& collider) const;
  Vec2 stickFor(Vec3 worldDirection) const;
  float mapReach() const;

  Engine& engine_;
  bool steers_ = true;
  Joystick* joystick_ = nullptr;
  PhysicsSystem* physics_ = nullptr;
  Ref<PlayerTornado> tornado_;
  Ref<Collider> tornadoTrigger_;
  bool timed_ = false;
  float mapRadius_ = 0;
  int32_t coinsBefore_ = 0;

  Ref<Collider> target_;
  Ref<ObjetoDestruivel> targetObject_;  // empty for a pick-up
  bool fleeing_ = false;                // backing out of an object touched while too small
  int framesSinceTarget_ = 0;

  bool wasRunning_ = false;  // the match flag before the frame being stepped
  bool sawRunning_ = false;
  bool over_ = false;
  bool finished_ = false;
  double clockSeconds_ = 0;
  double elapsedSeconds_ = 0;
};

}  // namespace ww
