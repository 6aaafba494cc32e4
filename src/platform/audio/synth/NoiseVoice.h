// A burst of filtered noise: the body of crashes, blasts, rumbles, hats and
// snares. The filter can sweep and open with the envelope.
#pragma once
#include <cstdint>

#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/SampleBuffer.h"
#include "platform/audio/synth/StateVariableFilter.h"

namespace ww {

enum class NoiseColor { white, brown };  // brown: deep, rumbling weight

struct NoisePatch {
  NoiseColor color = NoiseColor::white;
  FilterMode mode = FilterMode::bandpass;
  float cutoff = 1000.0f;
  float sweepTo = 0.0f;        // Hz the cutoff slides to; 0 holds it
  float sweepSeconds = 0.1f;
  float cutoffFromEnvelope = 0.0f;
  float resonance = 0.707f;
  Envelope envelope{0.002f, 0.1f, 0.0f, 0.05f};
  float gain = 1.0f;
  std::uint32_t seed = 1;      // same seed, same burst
};

void addNoise(SampleBuffer& out, float startSeconds, float gateSeconds, const NoisePatch& patch);

}  // namespace ww
