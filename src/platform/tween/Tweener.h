// Runs timed tweens over 3-component values (scale, position) without knowing
// what owns them: each tween reads and writes its value through callbacks and
// is filed under an opaque target key so a target's tweens can be queried and
// dropped together (the engine drops them when the object is destroyed).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"

namespace ww {

using TargetKey = std::uint64_t;

// Names one started tween; the default value names none.
struct TweenId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(TweenId, TweenId) = default;
};

// Which of a target's values a tween drives. Tweens on the same channel of
// the same target are not merged: each writes in turn, the later-started one
// last, so chaining by delay works and overlapping ones are the caller's call.
enum class TweenChannel { scale, position };

using Vec3Getter = std::function<glm::vec3()>;
using Vec3Setter = std::function<void(const glm::vec3&)>;

// Built by chaining, e.g. TweenParams(to, 0.3f).after(0.1f).easing(EaseKind::easeOutBack).
struct TweenParams {
  TweenParams() = default;
  TweenParams(glm::vec3 target, float seconds) : to(target), duration(seconds) {}

  TweenParams& after(float seconds) {
    delay = seconds;
    return *this;
  }
  TweenParams& easing(EaseKind kind) {
    ease = kind;
    return *this;
  }
  // Switches to the custom ease along this curve.
  TweenParams& following(AnimationCurve shape) {
    ease = EaseKind::custom;
    curve = std::move(shape);
    return *this;
  }
  TweenParams& then(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
  }

  glm::vec3 to{0.0f};
  float duration = 0.0f;  // seconds of scaled time; 0 lands on `to` at once
  float delay = 0.0f;     // seconds before the start value is read and motion begins
  EaseKind ease = EaseKind::linear;
  std::optional<AnimationCurve> curve;  // sampled over [0,1] for EaseKind::custom
  std::function<void()> onComplete;     // once, after `to` was written
};

class Tweener {
 public:
  Tweener();
  ~Tweener();
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // Both callbacks are required; without them nothing is started and the id
  // is empty. The start value is read through `get` when the delay ends.
  TweenId animate(TargetKey key, TweenChannel channel, Vec3Getter get, Vec3Setter set,
                  TweenParams params);
  TweenId scale(TargetKey key, Vec3Getter get, Vec3Setter set, TweenParams params);
  TweenId move(TargetKey key, Vec3Getter get, Vec3Setter set, TweenParams params);

  // Advances every tween by dt seconds of scaled time. Setters and completion
  // callbacks may start and cancel tweens, of the same key too; a cancelled
  // tween writes nothing more even later in the same update. A dt of zero (a paused game), negative or not finite advances
  // nothing, zero-length tweens included. Tweens started during this call
  // first move on the next one.
  void update(float dt);

  // True while any tween of the key is waiting out its delay or moving.
  bool isTweening(TargetKey key) const;
  bool isTweening(TargetKey key, TweenChannel channel) const;
  bool isActive(TweenId id) const;
  std::size_t activeCount() const;

  // Drop tweens without writing further values or calling their callbacks.
  void cancel(TargetKey key);
  void cancel(TargetKey key, TweenChannel channel);
  void cancel(TweenId id);
  void cancelAll();

 private:
  struct Tween;
  template <typename Match>
  void cancelWhere(Match match);
  void advance(Tween& tween, float dt);
  void finish(Tween& tween);
  void dropFinished();

  // Boxed so a callback that starts tweens cannot move the one being run.
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::uint64_t nextId_ = 1;
  bool updating_ = false;
};

}  // namespace ww
