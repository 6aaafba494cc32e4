// Whole-buffer steps for finishing a synthesized clip: reverb, level,
// saturation, fades and loop folding.
#include "platform/audio/synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/Reverb.h"
#include "platform/audio/synth/StateVariableFilter.h"

namespace ww {

// Holds a clip as one float per sample, zeroed at construction, and edits it in place until toClip
// hands the samples, rate and role to AudioClip. The steps keep no record of each other, so the
// caller's order decides the result: reverb added after fadeOut can bring sound back to the silent
// end, and folding after normalize can push sums past the chosen peak. A negative duration gives
// an empty buffer, and foldInto is the one step that shortens it.
SampleBuffer::SampleBuffer(SampleRate rate, float seconds)
    : rate_(rate),
      samples_(static_cast<std::size_t>(std::max(seconds, 0.0f) * static_cast<float>(rate)), 0.0f) {}

std::size_t SampleBuffer::indexAt(float seconds) const {
  // Written as a negated test so that NaN also lands on 0 instead of reaching the integer cast.
  if (!(seconds > 0.0f)) return 0;
  return std::min(samples_.size(), static_cast<std::size_t>(seconds * sampleRate()));
}

void SampleBuffer::mix(const SampleBuffer& other, std::size_t atIndex, float gain) {
  for (std::size_t i = 0; i < other.size(); ++i) add(atIndex + i, gain * other[i]);
}

void SampleBuffer::addReverb(float decaySeconds, float damping, float wet) {
  Reverb room(sampleRate(), decaySeconds, damping);
  for (float& sample : samples_) sample += wet * room.process(sample);
}

void SampleBuffer::normalize(float peak) {
  float loudest = 0.0f;
  for (float sample : samples_) loudest = std::max(loudest, std::fabs(sample));
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& sample : samples_) sample *= gain;
}

void SampleBuffer::normalizeRms(float rms) {
  double energy = 0.0;
  for (float sample : samples_) energy += static_cast<double>(sample) * sample;
  // Leaves silent and empty buffers alone, which also keeps both divisions below away from zero.
  if (energy <= 0.0) return;
  const auto gain = static_cast<float>(rms / std::sqrt(energy / static_cast<double>(samples_.size())));
  for (float& sample : samples_) sample *= gain;
}

void SampleBuffer::saturate(float drive) {
  if (drive <= 0.0f) return;
  // A full-scale sample saturates to tanh(drive), so dividing by that value maps 1 back to 1.
  const float makeUp = 1.0f / std::tanh(drive);
  for (float& sample : samples_) sample = makeUp * std::tanh(drive * sample);
}

void SampleBuffer::removeBelow(float hz) {
  StateVariableFilter filter(FilterMode::highpass, sampleRate());
  filter.tune(hz, 0.707f);
  for (float& sample : samples_) sample = filter.process(sample);
}

void SampleBuffer::fadeOut(float seconds) {
  const std::size_t length = std::min(samples_.size(), indexAt(seconds));
  if (length == 0) return;
  const std::size_t first = samples_.size() - length;
  for (std::size_t i = 0; i < length; ++i) {
    // Using i + 1 brings the last sample to exactly zero: over 4 samples the gains are 0.5625,
    // 0.25, 0.0625 and 0.
    const float remaining = 1.0f - static_cast<float>(i + 1) / static_cast<float>(length);
    samples_[first + i] *= remaining * remaining;
  }
}

void SampleBuffer::foldInto(std::size_t loopSamples) {
  if (loopSamples == 0 || loopSamples >= samples_.size()) return;
  // With a loop of 4 in a buffer of 10, samples 4 and 8 both land on 0.
  for (std::size_t i = loopSamples; i < samples_.size(); ++i) {
    samples_[i % loopSamples] += samples_[i];
  }
  samples_.resize(loopSamples);
}

ClipPtr SampleBuffer::toClip(std::string name, ClipRole role) const {
  return AudioClip::fromFloats(std::move(name), rate_, samples_, role);
}

}  // namespace ww
