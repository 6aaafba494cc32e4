// Frame time as the game sees it. Scaled values follow the global time scale
// (0 pauses the game: no frame time, no physics steps, waits stand still);
// unscaled values are for the engine's own use.
#pragma once
#include <cstdint>

namespace ww {

class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;  // one physics step of scaled time

  float delta() const { return inFixedStep_ ? kFixedDelta : delta_; }  // scaled seconds this frame (or step)
  float unscaledDelta() const { return unscaledDelta_; }
  double time() const { return time_; }                  // scaled seconds since start
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  friend class Engine;
  float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace ww
