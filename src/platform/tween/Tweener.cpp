// Tween bookkeeping: delay, start value capture, easing and completion.
// Callbacks run in the middle of update and may start or cancel tweens, so
// entries are only marked dead while iterating and swept afterwards.
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"

namespace ww {

struct Tweener::Tween {
  TweenId id;
  TargetKey key = 0;
  TweenChannel channel = TweenChannel::scale;
  Vec3Getter get;
  Vec3Setter set;
  TweenParams params;
  glm::vec3 from{0.0f};
  float waited = 0.0f;   // delay time served so far
  float elapsed = 0.0f;  // motion time served so far
  bool moving = false;
  bool dead = false;     // completed or cancelled; swept after the update
};

namespace {

float nonNegative(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) return 0.0f;
  return seconds;
}

}  // namespace

Tweener::Tweener() = default;
Tweener::~Tweener() = default;

TweenId Tweener::animate(TargetKey key, TweenChannel channel, Vec3Getter get, Vec3Setter set,
                         TweenParams params) {
  if (!get || !set) {
    log::warning("tween: not started, the target has no getter or setter");
    return {};
  }
  if (params.ease == EaseKind::custom && !params.curve) {
    log::warning("tween: custom ease without a curve, moving linearly");
    params.ease = EaseKind::linear;
  }
  params.duration = nonNegative(params.duration);
  params.delay = nonNegative(params.delay);

  auto tween = std::make_unique<Tween>();
  tween->id = TweenId{nextId_++};
  tween->key = key;
  tween->channel = channel;
  tween->get = std::move(get);
  tween->set = std::move(set);
  tween->params = std::move(params);
  const TweenId id = tween->id;
  tweens_.push_back(std::move(tween));
  return id;
}

TweenId Tweener::scale(TargetKey key, Vec3Getter get, Vec3Setter set, TweenParams params) {
  return animate(key, TweenChannel::scale, std::move(get), std::move(set), std::move(params));
}

TweenId Tweener::move(TargetKey key, Vec3Getter get, Vec3Setter set, TweenParams params) {
  return animate(key, TweenChannel::position, std::move(get), std::move(set), std::move(params));
}

void Tweener::update(float dt) {
  if (!std::isfinite(dt) || dt <= 0.0f) return;
  if (updating_) {
    log::warning("tween: update called from a tween callback, ignored");
    return;
  }
  updating_ = true;
  // Only the tweens that existed when the update began take part in it.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.dead) advance(tween, dt);
  }
  updating_ = false;
  dropFinished();
}

void Tweener::advance(Tween& tween, float dt) {
  if (!tween.moving) {
    tween.waited += dt;
    if (tween.waited < tween.params.delay) return;
    // Time past the end of the delay already counts as motion.
    dt = tween.waited - tween.params.delay;
    tween.moving = true;
    tween.from = tween.get();
    if (tween.dead) return;  // the getter cancelled it
  }
  tween.elapsed += dt;
  if (tween.elapsed >= tween.params.duration) {
    finish(tween);
    return;
  }
  const float t = tween.elapsed / tween.params.duration;
  const float progress = ease(tween.params.ease, t, tween.params.curve ? &*tween.params.curve : nullptr);
  tween.set(tween.from + (tween.params.to - tween.from) * progress);
}

void Tweener::finish(Tween& tween) {
  tween.set(tween.params.to);
  if (tween.dead) return;  // the setter cancelled it
  tween.dead = true;
  // Moved out first: the callback may start tweens or cancel this target.
  std::function<void()> onComplete = std::move(tween.params.onComplete);
  if (onComplete) onComplete();
}

void Tweener::dropFinished() {
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return tween->dead; });
}

template <typename Match>
void Tweener::cancelWhere(Match match) {
  for (const auto& tween : tweens_) {
    if (match(*tween)) tween->dead = true;
  }
  if (!updating_) dropFinished();
}

bool Tweener::isTweening(TargetKey key) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [key](const std::unique_ptr<Tween>& tween) {
    return !tween->dead && tween->key == key;
  });
}

bool Tweener::isTweening(TargetKey key, TweenChannel channel) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& tween) {
    return !tween->dead && tween->key == key && tween->channel == channel;
  });
}

bool Tweener::isActive(TweenId id) const {
  if (!id) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const std::unique_ptr<Tween>& tween) {
    return !tween->dead && tween->id == id;
  });
}

std::size_t Tweener::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(),
                    [](const std::unique_ptr<Tween>& tween) { return !tween->dead; }));
}

void Tweener::cancel(TargetKey key) {
  cancelWhere([key](const Tween& tween) { return tween.key == key; });
}

void Tweener::cancel(TargetKey key, TweenChannel channel) {
  cancelWhere([&](const Tween& tween) { return tween.key == key && tween.channel == channel; });
}

void Tweener::cancel(TweenId id) {
  cancelWhere([id](const Tween& tween) { return tween.id == id; });
}

void Tweener::cancelAll() {
  cancelWhere([](const Tween&) { return true; });
}

}  // namespace ww
