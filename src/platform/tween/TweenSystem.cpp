// The tween system and the scene-data readers for curves.
#include "platform/tween/TweenSystem.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"

namespace ww {

// The tweens' getters, setters and completion callbacks run inside this call, so they may start or
// cancel tweens in the middle of it.
void TweenSystem::frame(Engine& engine) { tweener_.update(engine.time().delta()); }

TweenId TweenSystem::scale(GameObject& object, TweenParams params) {
  // The callbacks outlive this call, so they hold a Ref and test it on each use instead of keeping
  // the plain reference.
  Ref<GameObject> ref(&object);
  return tweener_.scale(
      keyOf(object), [ref] { return ref ? ref->transform().localScale() : Vec3(0.0f); },
      [ref](const Vec3& v) {
        if (ref) ref->transform().setLocalScale(v);
      },
      std::move(params));
}

// Reads and writes world position, so a parent that moves meanwhile does not shift the target. It
// runs beside a scale tween of the same object, on its own channel.
TweenId TweenSystem::move(GameObject& object, TweenParams params) {
  Ref<GameObject> ref(&object);
  return tweener_.move(
      keyOf(object), [ref] { return ref ? ref->transform().position() : Vec3(0.0f); },
      [ref](const Vec3& v) {
        if (ref) ref->transform().setPosition(v);
      },
      std::move(params));
}

namespace tween {
namespace {
TweenSystem* current() {
  Engine* engine = Engine::current();
  return engine ? engine->system<TweenSystem>() : nullptr;
}
}  // namespace

TweenId scale(GameObject& object, TweenParams params) {
  TweenSystem* system = current();
  // Without a system the params are dropped, onComplete is not called, and the returned id tests
  // false.
  return system ? system->scale(object, std::move(params)) : TweenId{};
}
TweenId move(GameObject& object, TweenParams params) {
  TweenSystem* system = current();
  return system ? system->move(object, std::move(params)) : TweenId{};
}
bool isTweening(const GameObject& object) {
  TweenSystem* system = current();
  return system && system->isTweening(object);
}
void cancel(const GameObject& object) {
  if (TweenSystem* system = current()) system->cancel(object);
}
}  // namespace tween

FieldError FieldTraits<EaseKind>::read(const FieldValue& v, EaseKind& out) {
  if (v.kind != FieldValue::Kind::String) return kindMismatch("a curve kind name", v);
  std::optional<EaseKind> kind = easeKindFromName(v.text);
  if (!kind) return fmt::format("no curve kind named '{}'", v.text);
  out = *kind;
  return {};
}

FieldError FieldTraits<AnimationCurve>::read(const FieldValue& v, AnimationCurve& out) {
  if (v.kind == FieldValue::Kind::Null) {
    out = AnimationCurve();
    return {};
  }
  if (v.kind != FieldValue::Kind::List) return kindMismatch("a list of curve keys", v);
  // Built aside so that a bad key leaves `out` as it was.
  AnimationCurve curve;
  for (size_t i = 0; i < v.list.size(); ++i) {
    const FieldValue& key = v.list[i];
    // A two-number key keeps zero tangents, so [[0,0],[1,1]] is flat at both ends rather than a
    // straight line: at time 0.25 it gives about 0.156.
    float k[4] = {0, 0, 0, 0};
    if (key.kind != FieldValue::Kind::List || (key.list.size() != 2 && key.list.size() != 4))
      return fmt::format("key {}: expected [time, value] or [time, value, inTangent, outTangent]", i);
    for (size_t j = 0; j < key.list.size(); ++j) {
      if (!key.list[j].isNumber()) return fmt::format("key {}: expected numbers", i);
      k[j] = static_cast<float>(key.list[j].number);
    }
    // addKey sorts by time, so the list may come in a different order; keys with equal times keep
    // their list order and form a step.
    curve.addKey(Keyframe{k[0], k[1], k[2], k[3]});
  }
  out = std::move(curve);
  return {};
}

}  // namespace ww
