// Renders a filtered noise burst into a buffer: noise and filter per sample,
// envelope and cutoff sweep at control rate.
#include "platform/audio/synth/NoiseVoice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/NoiseGenerator.h"

namespace ww {
namespace {

// Samples per control step for the envelope and the filter sweep (see ToneVoice).
constexpr std::size_t kControlInterval = 8;
// Brown noise keeps a shelf of content down to a few hertz, which a speaker
// cannot play and which only eats headroom; it is cut below this.
constexpr float kBrownFloorHz = 30.0f;

float cutoffAt(const NoisePatch& patch, float t) {
  if (patch.sweepTo <= 0.0f || patch.sweepSeconds <= 0.0f) return patch.cutoff;
  const float progress = std::min(t / patch.sweepSeconds, 1.0f);
  return patch.cutoff * std::pow(patch.sweepTo / patch.cutoff, progress);
}

}  // namespace

void addNoise(SampleBuffer& out, float startSeconds, float gateSeconds, const NoisePatch& patch) {
  const float rate = out.sampleRate();
  NoiseGenerator noise(patch.seed);
  StateVariableFilter filter(patch.mode, rate);
  StateVariableFilter floor(FilterMode::highpass, rate);
  floor.tune(kBrownFloorHz, 0.707f);
  float brown = 0.0f;

  const std::size_t first = out.indexAt(startSeconds);
  const std::size_t length = static_cast<std::size_t>(patch.envelope.end(gateSeconds) * rate) + 1;
  const std::size_t last = std::min(first + length, out.size());
  float levelNow = 0.0f;
  for (std::size_t block = first; block < last; block += kControlInterval) {
    const float t = static_cast<float>(block - first) / rate;
    const float levelNext = patch.envelope.level(t + static_cast<float>(kControlInterval) / rate, gateSeconds);
    filter.tune(cutoffAt(patch, t) + patch.cutoffFromEnvelope * levelNow, patch.resonance);
    const std::size_t blockEnd = std::min(block + kControlInterval, last);
    for (std::size_t i = block; i < blockEnd; ++i) {
      const float fraction = static_cast<float>(i - block) / static_cast<float>(kControlInterval);
      const float level = levelNow + (levelNext - levelNow) * fraction;
      float sample = noise.next();
      if (patch.color == NoiseColor::brown) {
        // A leaky integrator: the leak keeps it from wandering off to DC.
        brown = 0.985f * brown + 0.15f * sample;
        sample = floor.process(brown);
      }
      out[i] += patch.gain * level * filter.process(sample);
    }
    levelNow = levelNext;
  }
}

}  // namespace ww
