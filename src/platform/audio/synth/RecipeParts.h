// Sound gestures several recipes share: a struck bell, a falling thump, a
// scatter of debris ticks, a struck metal ring. Each adds into a buffer.
#pragma once
#include <cstdint>

#include "platform/audio/synth/SampleBuffer.h"

namespace ww {

// A bright struck bar/bell: a fundamental and inharmonic partials that die faster.
void addBell(SampleBuffer& out, float startSeconds, float hz, float decaySeconds, float gain);

// A sine dropping in pitch: the weight under an impact or a kick.
void addThump(SampleBuffer& out, float startSeconds, float fromHz, float toHz, float decaySeconds,
              float gain);

// Short resonant noise ticks at random moments within [start, start + span),
// crowded towards the start and quieter later, like settling debris.
struct TickScatter {
  float startSeconds = 0.0f;
  float spanSeconds = 0.5f;
  int count = 8;
  float lowHz = 1500.0f;
  float highHz = 4000.0f;
  float resonance = 3.0f;
  float decaySeconds = 0.012f;
  float gain = 0.5f;
  std::uint32_t seed = 1;
};
void addTicks(SampleBuffer& out, const TickScatter& scatter);

// Clangs of sheet metal: a few inharmonic partials around baseHz, slightly
// different per seed so two wrecks do not ring identically.
void addMetalRing(SampleBuffer& out, float startSeconds, float baseHz, float decaySeconds,
                  float gain, std::uint32_t seed);

}  // namespace ww
