// Frame step arithmetic: the first and the resumed frame are nominal,
// later ones the real gap, clamped.
#include "platform/window/FrameClock.h"

namespace ww {

float FrameClock::tick(double now) {
  if (paused_) return 0;
  if (!hasLast_) {
    hasLast_ = true;
    last_ = now;
    return kFirstStep;
  }
  const double elapsed = now - last_;
  last_ = now;
  if (!(elapsed > 0)) return 0;  // a clock that stood still or went back
  return elapsed > maxStep_ ? maxStep_ : static_cast<float>(elapsed);
}

void FrameClock::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  if (!paused) hasLast_ = false;  // the first frame back is a normal one, not the time away
}

}  // namespace ww
