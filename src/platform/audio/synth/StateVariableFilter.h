// A resonant two-pole filter (trapezoidal state-variable form) for shaping
// noise and oscillators. It stays stable while its cutoff sweeps, which the
// crashes, blasts and brass swells rely on. process() is inline: it runs
// once per sample of nearly every note.
#pragma once

namespace ww {

enum class FilterMode { lowpass, bandpass, highpass };

class StateVariableFilter {
 public:
  StateVariableFilter(FilterMode mode, float sampleRate);

  // resonance is Q: 0.707 is flat, higher rings at the cutoff. Retuning to
  // the same values is free, so callers may retune on every control step.
  void tune(float cutoffHz, float resonance);

  float process(float input) {
    const float v3 = input - state2_;
    const float band = a1_ * state1_ + a2_ * v3;
    const float low = state2_ + a2_ * state1_ + a3_ * v3;
    state1_ = 2.0f * band - state1_;
    state2_ = 2.0f * low - state2_;
    switch (mode_) {
      case FilterMode::lowpass: return low;
      case FilterMode::bandpass: return band;
      case FilterMode::highpass: return input - damping_ * band - low;
    }
    return low;
  }

 private:
  FilterMode mode_;
  float sampleRate_;
  float tunedCutoff_ = -1.0f;
  float tunedResonance_ = -1.0f;
  float damping_ = 1.414f;
  float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float state1_ = 0.0f, state2_ = 0.0f;
};

}  // namespace ww
