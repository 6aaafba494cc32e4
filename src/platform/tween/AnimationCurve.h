// A designer-authored 1D curve: keyframes joined by cubic Hermite segments.
// Tweens with the custom ease sample it over [0,1]; anything else that wants a
// hand-shaped response over time can use it too.
#pragma once
#include <initializer_list>
#include <vector>

namespace ww {

// Tangents are slopes (value per unit of time) leaving/entering the key.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // A straight line from (t0,v0) to (t1,v1).
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  // Flat at both ends, so it starts and stops gently.
  static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

  // Keeps keys ordered by time; a key at an existing time lands after it,
  // which makes an instant step there.
  void addKey(const Keyframe& key);
  void clear() { keys_.clear(); }

  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  // 0 with no keys; the end values outside the key range.
  float evaluate(float time) const;
  float operator()(float time) const { return evaluate(time); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace ww
