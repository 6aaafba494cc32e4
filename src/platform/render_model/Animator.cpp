// Animator: parameters and the clip motions, applied as changes since the
// last frame so the transform stays writable by everyone else.
#include "platform/render_model/Animator.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace ww {
namespace {

// Plays procedural clips on the object's transform while their named boolean parameter is true.
// Each frame advance() looks up every clip's parameter, moves its clock on and has applyMotion()
// apply just the change since the last frame, recorded in the clip's state. Once the parameter is
// false, or the component is disabled, settle() uses that record to take the clip's scale and lift
// out again.
constexpr float kTwoPi = 6.28318530718f;
constexpr float kSmallestScale = 0.01f;  // a pulse never flattens the object to nothing

// 0 at the start of each period, 1 halfway, smooth at both ends.
float swell(float time, float period) {
  // Written as a negated test so a NaN period also gives 0, and a zero period never divides.
  if (!(period > 0)) return 0;
  return 0.5f - 0.5f * std::cos(kTwoPi * time / period);
}

}  // namespace

void Animator::setBool(std::string_view name, bool value) {
  for (Parameter& parameter : parameters_)
    if (parameter.name == name) {
      parameter.value = value;
      return;
    }
  parameters_.push_back({std::string(name), value});
}

bool Animator::getBool(std::string_view name) const {
  for (const Parameter& parameter : parameters_)
    if (parameter.name == name) return parameter.value;
  return false;
}

bool Animator::hasParameter(std::string_view name) const {
  for (const Parameter& parameter : parameters_)
    if (parameter.name == name) return true;
  return false;
}

void Animator::addClip(AnimatorClip clip) {
  clips_.push_back(std::move(clip));
  syncStates();
}

bool Animator::clipPlaying(size_t index) const { return index < states_.size() && states_[index].playing; }

float Animator::clipTime(size_t index) const { return index < states_.size() ? states_[index].time : 0; }

void Animator::syncStates() {
  // States pair with clips by index; added ones start idle with scale 1 and lift 0, so settling
  // them changes nothing.
  if (states_.size() != clips_.size()) states_.resize(clips_.size());
}

void Animator::advance(float seconds) {
  syncStates();
  for (size_t i = 0; i < clips_.size(); ++i) {
    ClipState& state = states_[i];
    if (!getBool(clips_[i].parameter)) {
      if (state.playing) settle(state);
      continue;
    }
    state.playing = true;
    // Negative steps count as zero, so a clip's clock never runs backwards.
    state.time += seconds > 0 ? seconds : 0;
    applyMotion(clips_[i], state, seconds > 0 ? seconds : 0);
  }
}

void Animator::applyMotion(const AnimatorClip& clip, ClipState& state, float seconds) {
  Transform& t = transform();
  switch (clip.motion) {
    case ClipMotion::pulseScale: {
      float factor = 1 + clip.amount * swell(state.time, clip.period);
      if (factor < kSmallestScale) factor = kSmallestScale;
      // Dividing by the old factor swaps it for the new one: going from 1.25 to 1.125 multiplies
      // the scale by 0.9. The floor above keeps this divisor from reaching zero.
      t.setLocalScale(t.localScale() * (factor / state.appliedScale));
      state.appliedScale = factor;
      return;
    }
    case ClipMotion::bob: {
      const float lift = clip.amount * swell(state.time, clip.period);
      t.setLocalPosition(t.localPosition() + Vec3(0, lift - state.appliedLift, 0));
      state.appliedLift = lift;
      return;
    }
    case ClipMotion::spin:
      t.rotate(Vec3(0, 1, 0), clip.amount * seconds);
      return;
  }
}

void Animator::settle(ClipState& state) {
  Transform& t = transform();
  t.setLocalScale(t.localScale() / state.appliedScale);
  t.setLocalPosition(t.localPosition() - Vec3(0, state.appliedLift, 0));
  // Resetting the record prevents a second undo and makes the clip restart from time 0.
  state = ClipState{};
}

void Animator::onDisable() {
  syncStates();
  for (ClipState& state : states_)
    if (state.playing) settle(state);
}

}  // namespace ww
