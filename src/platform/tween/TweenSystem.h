// Tweening on the frame loop: scale or move an object to a target over a
// duration after a delay, along an easing curve, with a completion callback;
// "is it animating"; cancel. Time is the game's scaled time, so a paused
// game freezes its tweens. An object's tweens go with it when it is destroyed.
// Depends on: core (engine, transforms).
#pragma once
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenFields.h"
#include "platform/tween/Tweener.h"

namespace ww {

class TweenSystem : public EngineSystem {
 public:
  void frame(Engine& engine) override;
  void objectDestroyed(GameObject& object) override { tweener_.cancel(keyOf(object)); }

  TweenId scale(GameObject& object, TweenParams params);  // local scale
  TweenId move(GameObject& object, TweenParams params);   // world position
  bool isTweening(const GameObject& object) const { return tweener_.isTweening(keyOf(object)); }
  void cancel(const GameObject& object) { tweener_.cancel(keyOf(object)); }
  Tweener& tweener() { return tweener_; }

 private:
  static TargetKey keyOf(const GameObject& object) { return reinterpret_cast<TargetKey>(&object); }
  Tweener tweener_;
};

// The current engine's tween system, for game code; calls do nothing without one.
namespace tween {
TweenId scale(GameObject& object, TweenParams params);
TweenId move(GameObject& object, TweenParams params);
bool isTweening(const GameObject& object);
void cancel(const GameObject& object);
}  // namespace tween

}  // namespace ww
