// Filter coefficients from cutoff and resonance; the per-sample update is
// inline in the header.
#include "platform/audio/synth/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ww {

StateVariableFilter::StateVariableFilter(FilterMode mode, float sampleRate)
    : mode_(mode), sampleRate_(sampleRate) {
  tune(1000.0f, 0.707f);
}

void StateVariableFilter::tune(float cutoffHz, float resonance) {
  // Near Nyquist the prewarp blows up; 45% of the rate is as bright as we need.
  const float cutoff = std::clamp(cutoffHz, 10.0f, 0.45f * sampleRate_);
  if (cutoff == tunedCutoff_ && resonance == tunedResonance_) return;
  tunedCutoff_ = cutoff;
  tunedResonance_ = resonance;
  const float g = std::tan(std::numbers::pi_v<float> * cutoff / sampleRate_);
  damping_ = 1.0f / std::max(resonance, 0.1f);
  a1_ = 1.0f / (1.0f + g * (g + damping_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

}  // namespace ww
