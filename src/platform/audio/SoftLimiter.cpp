// The limiter's gain path. For each frame the gain a peak needs is found,
// the lowest of those over the look-ahead window is taken (falling at once,
// rising by the release), and that is averaged over one more window. Every
// value in the average at the moment a peak leaves the delay line comes from
// a window that held the peak, so the averaged gain can never be above what
// the peak needs: the ceiling holds exactly, without a clipper behind it.
#include "platform/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace ww {

SoftLimiter::SoftLimiter(int sampleRate, float lookAheadSeconds, float releaseSeconds)
    : window_(std::max<std::size_t>(2, static_cast<std::size_t>(lookAheadSeconds * static_cast<float>(sampleRate)))),
      release_(std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))),
      delayed_(2 * (window_ - 1), 0.0f),
      minimumAge_(window_),
      minimumValue_(window_),
      recent_(window_, 1.0f),
      recentSum_(static_cast<double>(window_)) {}

float SoftLimiter::neededGain(float peak) const {
  if (!(peak > kKnee)) return 1.0f;
  // Above the knee the level bends towards the ceiling and never reaches it.
  const float room = kCeiling - kKnee;
  const float bent = kKnee + room * std::tanh((peak - kKnee) / room);
  return std::isfinite(peak) ? bent / peak : 0.0f;
}

float SoftLimiter::windowMinimum(float needed) {
  const std::size_t age = frameCount_++;
  auto slot = [this](std::size_t i) { return (minimumFront_ + i) % window_; };
  while (minimumCount_ > 0 && minimumAge_[minimumFront_] + window_ <= age) {
    minimumFront_ = slot(1);
    --minimumCount_;
  }
  while (minimumCount_ > 0 && minimumValue_[slot(minimumCount_ - 1)] >= needed) --minimumCount_;
  minimumAge_[slot(minimumCount_)] = age;
  minimumValue_[slot(minimumCount_)] = needed;
  ++minimumCount_;
  return minimumValue_[minimumFront_];
}

void SoftLimiter::process(std::span<float> interleaved) {
  for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) {
    const float left = interleaved[i], right = interleaved[i + 1];
    const float lowest = windowMinimum(neededGain(std::max(std::fabs(left), std::fabs(right))));
    held_ = std::min(lowest, 1.0f - (1.0f - held_) * release_);
    recentSum_ += static_cast<double>(held_) - recent_[recentAt_];
    recent_[recentAt_] = held_;
    recentAt_ = (recentAt_ + 1) % window_;
    // The running sum is exact enough in double; the min keeps a rounding
    // error from ever lifting the gain over what the window asked for.
    const float gain = std::min(static_cast<float>(recentSum_ / static_cast<double>(window_)), 1.0f);
    lowestGain_ = std::min(lowestGain_, gain);

    interleaved[i] = delayed_[delayAt_] * gain;
    interleaved[i + 1] = delayed_[delayAt_ + 1] * gain;
    delayed_[delayAt_] = left;
    delayed_[delayAt_ + 1] = right;
    delayAt_ = (delayAt_ + 2) % delayed_.size();
  }
}

}  // namespace ww
