// Renders a pitched note into a buffer: oscillators and filter per sample,
// envelope, glide and vibrato at control rate.
#include "platform/audio/synth/ToneVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/synth/StateVariableFilter.h"

namespace ww {
namespace {

// Samples per control step: retuning a filter costs a tan() and the envelope
// an exp(), and a fraction of a millisecond between updates is inaudible.
constexpr std::size_t kControlInterval = 8;

float centsToRatio(float cents) { return std::exp2(cents / 1200.0f); }

float pitchAt(const TonePatch& patch, float t) {
  if (patch.glideTo <= 0.0f || patch.glideSeconds <= 0.0f) return patch.frequency;
  const float progress = std::min(t / patch.glideSeconds, 1.0f);
  return patch.frequency * std::pow(patch.glideTo / patch.frequency, progress);
}

float vibratoAt(const TonePatch& patch, float t) {
  if (patch.vibratoHz <= 0.0f || patch.vibratoCents <= 0.0f || t <= patch.vibratoDelay) return 1.0f;
  const float fadeIn = std::min((t - patch.vibratoDelay) / 0.3f, 1.0f);
  const float wobble = std::sin(2.0f * std::numbers::pi_v<float> * patch.vibratoHz * t);
  return centsToRatio(patch.vibratoCents * fadeIn * wobble);
}

}  // namespace

float noteHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

void addTone(SampleBuffer& out, float startSeconds, float gateSeconds, const TonePatch& patch) {
  const int voices = std::max(patch.unison, 1);
  const float rate = out.sampleRate();
  std::vector<Oscillator> oscillators;
  std::vector<float> detune;
  oscillators.reserve(static_cast<std::size_t>(voices));
  for (int v = 0; v < voices; ++v) {
    const float spread = voices == 1 ? 0.0f : static_cast<float>(v) / static_cast<float>(voices - 1) - 0.5f;
    detune.push_back(centsToRatio(spread * 2.0f * patch.detuneCents));
    oscillators.emplace_back(patch.wave, rate, static_cast<float>(v) / static_cast<float>(voices));
  }
  const float voiceScale = 1.0f / std::sqrt(static_cast<float>(voices));
  StateVariableFilter filter(FilterMode::lowpass, rate);
  const bool filtered = patch.cutoff > 0.0f;

  const std::size_t first = out.indexAt(startSeconds);
  const std::size_t length = static_cast<std::size_t>(patch.envelope.end(gateSeconds) * rate) + 1;
  const std::size_t last = std::min(first + length, out.size());
  float levelNow = 0.0f;
  for (std::size_t block = first; block < last; block += kControlInterval) {
    // Loudness, pitch and brightness move at control rate; the level is
    // interpolated across the block so it never steps audibly.
    const float t = static_cast<float>(block - first) / rate;
    const float levelNext = patch.envelope.level(t + static_cast<float>(kControlInterval) / rate, gateSeconds);
    const float pitch = pitchAt(patch, t) * vibratoAt(patch, t);
    if (filtered) filter.tune(patch.cutoff + patch.cutoffFromEnvelope * levelNow, patch.resonance);
    const std::size_t blockEnd = std::min(block + kControlInterval, last);
    for (std::size_t i = block; i < blockEnd; ++i) {
      const float fraction = static_cast<float>(i - block) / static_cast<float>(kControlInterval);
      const float level = levelNow + (levelNext - levelNow) * fraction;
      float sample = 0.0f;
      for (std::size_t v = 0; v < oscillators.size(); ++v) sample += oscillators[v].next(pitch * detune[v]);
      sample *= voiceScale;
      if (filtered) sample = filter.process(sample);
      out[i] += patch.gain * level * sample;
    }
    levelNow = levelNext;
  }
}

}  // namespace ww
