// Envelope levels; each phase is written so the curve is continuous where
// it hands over to the next.
#include "platform/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace ww {

float Envelope::held(float t) const {
  if (t < attack_) return t / attack_;
  if (decay_ <= 0.0f) return sustain_;
  return sustain_ + (1.0f - sustain_) * std::exp(-(t - attack_) / decay_);
}

float Envelope::level(float t, float gate) const {
  if (t <= 0.0f) return 0.0f;
  const float keyUp = std::max(gate, 0.0f);
  if (t < keyUp) return held(t);
  if (release_ <= 0.0f) return 0.0f;
  const float remaining = 1.0f - (t - keyUp) / release_;
  if (remaining <= 0.0f) return 0.0f;
  // A squared fall sounds like a natural decay yet still lands on zero.
  return held(keyUp) * remaining * remaining;
}

}  // namespace ww
