// The master limiter: keeps a stereo mix under a ceiling below full scale
// whatever is summed into it. It looks a few milliseconds ahead, so the gain
// is already down when a peak arrives, bends peaks above a knee instead of
// clipping them, and lets the gain back up slowly afterwards.
#pragma once
#include <cstddef>
#include <span>
#include <vector>

namespace ww {

class SoftLimiter {
 public:
  static constexpr float kCeiling = 0.891f;  // -1 dBFS: nothing leaves above it
  static constexpr float kKnee = 0.708f;     // -3 dBFS: peaks below pass untouched

  SoftLimiter(int sampleRate, float lookAheadSeconds = 0.005f, float releaseSeconds = 0.15f);

  // Limits interleaved stereo frames in place. The output runs the
  // look-ahead behind the input: the first frames out are silence.
  void process(std::span<float> interleaved);

  std::size_t latencyFrames() const { return window_ - 1; }
  float lowestGain() const { return lowestGain_; }  // how hard it had to work, 1 if never

 private:
  float neededGain(float peak) const;
  float windowMinimum(float needed);  // the lowest needed gain over the look-ahead

  std::size_t window_;
  float release_;
  // The delay line of frames waiting for the gain to catch up.
  std::vector<float> delayed_;
  std::size_t delayAt_ = 0;
  // Needed gains of the window, kept ascending from the front (oldest first).
  std::vector<std::size_t> minimumAge_;
  std::vector<float> minimumValue_;
  std::size_t minimumFront_ = 0, minimumCount_ = 0;
  std::size_t frameCount_ = 0;
  // The box average that smooths the gain over one window.
  std::vector<float> recent_;
  std::size_t recentAt_ = 0;
  double recentSum_;
  float held_ = 1.0f;
  float lowestGain_ = 1.0f;
};

}  // namespace ww
