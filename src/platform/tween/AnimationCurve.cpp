// Keyframe storage and cubic Hermite evaluation for AnimationCurve.
// Keys stay sorted on insertion so evaluation is a binary search plus one
// segment, cheap enough to sample every frame per tween.
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace ww {

namespace {

bool earlier(float time, const Keyframe& key) { return time < key.time; }

float hermite(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  if (span <= 0.0f) return to.value;
  const float s = (time - from.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit time, so the segment length scales them.
  return h00 * from.value + h10 * span * from.outTangent + h01 * to.value +
         h11 * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& key : keys) addKey(key);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  const float span = t1 - t0;
  const float slope = span != 0.0f ? (v1 - v0) / span : 0.0f;
  return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

void AnimationCurve::addKey(const Keyframe& key) {
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time, earlier);
  keys_.insert(at, key);
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time, earlier);
  return hermite(*(next - 1), *next, time);
}

}  // namespace ww
