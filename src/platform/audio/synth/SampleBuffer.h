// The float mix a recipe draws into before it becomes a clip: voices add into
// it, then whole-buffer steps (tail reverb, loop folding, level) finish it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ww {

class SampleBuffer {
 public:
  SampleBuffer(SampleRate rate, float seconds);

  SampleRate rate() const { return rate_; }
  float sampleRate() const { return static_cast<float>(rate_); }
  std::size_t size() const { return samples_.size(); }
  float seconds() const { return static_cast<float>(size()) / sampleRate(); }
  std::size_t indexAt(float seconds) const;  // clamped to the buffer

  // Adds at an index; writes past the end are dropped (one-shots end there).
  void add(std::size_t index, float value) {
    if (index < samples_.size()) samples_[index] += value;
  }
  float operator[](std::size_t index) const { return samples_[index]; }
  float& operator[](std::size_t index) { return samples_[index]; }

  void mix(const SampleBuffer& other, std::size_t atIndex, float gain);

  // Feeds the buffer through a room; `wet` scales the tail added to the dry sound.
  void addReverb(float decaySeconds, float damping, float wet);

  // Scales so the loudest sample sits at `peak` (a silent buffer stays silent).
  void normalize(float peak);
  // Scales so the root-mean-square level is `rms` (0..1 of full scale).
  void normalizeRms(float rms);

  // Gentle saturation for weight in booms and drums; keeps within -1..1.
  void saturate(float drive);

  // Cuts what lies below `hz` (two poles), so no offset or sub-audible
  // rumble rides on the sound and adds up across overlapping copies.
  void removeBelow(float hz);

  // Ends a one-shot on silence even if a voice's tail was cut by the length.
  void fadeOut(float seconds);

  // Makes a loop of the first `loopSamples`: sound that rang past that point
  // is added back onto the start, as it would on the next pass of the loop.
  void foldInto(std::size_t loopSamples);

  ClipPtr toClip(std::string name, ClipRole role = ClipRole::cue) const;

 private:
  SampleRate rate_;
  std::vector<float> samples_;
};

}  // namespace ww
