// A behaviour attached to a game object. The engine calls the hooks below; a
// component overrides the ones it needs.
//
// Lifecycle, in order:
//   awake()        once, when the object is first active in a loaded scene
//                  (for objects built by a scene load: after every object of
//                  the scene exists and its fields are set, in scene order).
//   onEnable()     each time the component becomes active and enabled
//                  (right after awake the first time).
//   start()        once, at the beginning of the first frame in which the
//                  component is active and enabled, before any fixedUpdate
//                  or update of that frame. Deferred while it is disabled.
//   fixedUpdate()  per physics step: fixed 0.02 s of scaled time, zero or
//                  more per frame, none at time scale 0. Trigger and
//                  collision enters are delivered right after the step.
//   update()       once per frame.
//   (timed sequences and delayed calls resume after update)
//   lateUpdate()   once per frame, after all update work.
//   onDisable()    when it stops being active and enabled (also before
//                  onDestroy if it was enabled).
//   onDestroy()    once, when its object is destroyed (end of frame, or at a
//                  scene swap for objects of the old scene).
// Components of inactive objects get no calls. Hooks left as the base
// version cost nothing after the first frame.
#pragma once
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace ww {

class GameEngine;
class Time;
class Random;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  GameEngine& engine() const { return owner_->engine(); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && owner_->live(); }

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() { skipFixedUpdate_ = true; }
  virtual void update() { skipUpdate_ = true; }
  virtual void lateUpdate() { skipLateUpdate_ = true; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onCollisionEnter(GameObject& /*other*/) {}

  // Facilities for subclasses (thin forwards to the engine).
  void startSequence(Sequence sequence);            // runs to its first wait now
  void stopAllSequences();
  void invoke(std::string_view operation, float delaySeconds);  // a registered operation by name
  void cancelInvoke();
  const Time& time() const;
  float deltaTime() const;
  Random& random() const;

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // onEnable delivered and no onDisable since
  bool registered_ = false;       // in the engine's per-frame lists
  bool skipUpdate_ = false, skipFixedUpdate_ = false, skipLateUpdate_ = false;
  bool dead_ = false;
};

}  // namespace ww
