// The shared gestures, built from tone and noise voices with their own
// seeded variation.
#include "platform/audio/synth/RecipeParts.h"

#include <array>
#include <cmath>

#include "platform/audio/synth/NoiseGenerator.h"
#include "platform/audio/synth/NoiseVoice.h"
#include "platform/audio/synth/ToneVoice.h"

namespace ww {
namespace {

// Ratio multiplies the bell's base frequency, and gain and decayScale multiply the values passed
// to addBell.
struct Partial {
  float ratio;
  float gain;
  float decayScale;
};

// Struck-bar partials: the octave gives a clear pitch, the rest the shimmer.
constexpr std::array<Partial, 4> kBellPartials{{
    {1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 0.6f}, {2.76f, 0.25f, 0.4f}, {5.4f, 0.12f, 0.22f}}};

// Not whole multiples, so the ring has no clear pitch.
constexpr std::array<float, 5> kMetalRatios{1.0f, 2.64f, 4.19f, 6.2f, 8.27f};

}  // namespace

// The gate is twice each partial's decay. With hz 880 and a decay of 0.5 s, the third partial
// sounds at 2428.8 Hz, decays over 0.2 s and is held for 0.4 s.
void addBell(SampleBuffer& out, float startSeconds, float hz, float decaySeconds, float gain) {
  for (const Partial& partial : kBellPartials) {
    TonePatch tone;
    tone.frequency = hz * partial.ratio;
    tone.envelope = Envelope(0.001f, decaySeconds * partial.decayScale, 0.0f, decaySeconds * 0.5f);
    tone.gain = gain * partial.gain;
    addTone(out, startSeconds, decaySeconds * 2.0f * partial.decayScale, tone);
  }
}

// The pitch glide lasts as long as the decay, so a longer thump also falls more slowly.
void addThump(SampleBuffer& out, float startSeconds, float fromHz, float toHz, float decaySeconds,
              float gain) {
  TonePatch tone;
  tone.frequency = fromHz;
  tone.glideTo = toHz;
  tone.glideSeconds = decaySeconds;
  tone.envelope = Envelope(0.002f, decaySeconds, 0.0f, decaySeconds);
  tone.gain = gain;
  addTone(out, startSeconds, decaySeconds, tone);
}

// All variation comes from one seeded generator, so the order of the draws is part of the sound. A
// count of zero adds nothing.
void addTicks(SampleBuffer& out, const TickScatter& scatter) {
  NoiseGenerator chance(scatter.seed);
  for (int i = 0; i < scatter.count; ++i) {
    // Squaring a uniform draw bunches the ticks up early.
    const float when = chance.unit();
    // A draw of 0.5 lands a quarter of the way through the span, where the gain factor is 0.825.
    const float at = when * when;
    NoisePatch tick;
    tick.cutoff = chance.range(scatter.lowHz, scatter.highHz);
    tick.resonance = scatter.resonance;
    tick.envelope = Envelope(0.0005f, scatter.decaySeconds, 0.0f, scatter.decaySeconds);
    tick.gain = scatter.gain * (1.0f - 0.7f * at) * chance.range(0.5f, 1.0f);
    // Gives each tick its own noise: scatter seed 1 yields 7920, 7921 and so on. Unsigned overflow
    // simply wraps.
    tick.seed = scatter.seed * 7919u + static_cast<std::uint32_t>(i) + 1u;
    addNoise(out, scatter.startSeconds + at * scatter.spanSeconds, scatter.decaySeconds, tick);
  }
}

// Each partial draws its pitch, within 3 percent, and then its decay, half to all of decaySeconds.
// Gains fall by 0.7 a step and sum to about 2.77 times gain, so leave headroom.
void addMetalRing(SampleBuffer& out, float startSeconds, float baseHz, float decaySeconds,
                  float gain, std::uint32_t seed) {
  NoiseGenerator chance(seed);
  float partialGain = gain;
  for (float ratio : kMetalRatios) {
    TonePatch tone;
    tone.frequency = baseHz * ratio * chance.range(0.97f, 1.03f);
    const float decay = decaySeconds * chance.range(0.5f, 1.0f);
    tone.envelope = Envelope(0.0008f, decay, 0.0f, decay);
    tone.gain = partialGain;
    addTone(out, startSeconds, decay, tone);
    partialGain *= 0.7f;
  }
}

}  // namespace ww
