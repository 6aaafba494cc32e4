// Real time turned into the game's frame steps: each frame advances by the
// real time since the last one, clamped so a stall (a dragged window, a
// breakpoint) never throws the game a huge step. While paused (the window
// lost focus) nothing advances, and resuming does not hand over the time
// spent away.
#pragma once

namespace ww {

class FrameClock {
 public:
  static constexpr float kFirstStep = 1.0f / 60.0f;

  explicit FrameClock(float maxStep = 0.1f) : maxStep_(maxStep > 0 ? maxStep : kFirstStep) {}

  // The step for a frame that begins at `now` (seconds on a steady clock).
  float tick(double now);
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  float maxStep() const { return maxStep_; }

 private:
  float maxStep_;
  bool paused_ = false;
  bool hasLast_ = false;
  double last_ = 0;
};

}  // namespace ww
