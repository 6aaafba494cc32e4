// A phase-accumulating oscillator for the synthesizer. Saw and square are
// band-limited with a polynomial step correction, so bright leads and basses
// do not fold harsh aliases back down at 22 kHz. Inline: it runs tens of
// millions of times while the music is made.
#pragma once
#include <cmath>
#include <numbers>

namespace ww {

enum class Waveform { sine, triangle, saw, square };

class Oscillator {
 public:
  // startPhase in cycles (0..1): detuned copies start apart so they do not
  // all hit their peaks together on the first sample.
  Oscillator(Waveform wave, float sampleRate, float startPhase = 0.0f)
      : wave_(wave), inverseRate_(1.0f / sampleRate), phase_(startPhase - std::floor(startPhase)) {}

  // One sample in -1..1, then advance.
  float next(float frequencyHz) {
    float increment = frequencyHz * inverseRate_;
    if (!(increment > 0.0f)) increment = 0.0f;
    if (increment > 0.5f) increment = 0.5f;
    const float phase = phase_;
    phase_ += increment;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    switch (wave_) {
      case Waveform::sine: return std::sin(2.0f * std::numbers::pi_v<float> * phase);
      case Waveform::triangle: return triangle(phase);
      case Waveform::saw: return 2.0f * phase - 1.0f - stepCorrection(phase, increment);
      case Waveform::square: return square(phase, increment);
    }
    return 0.0f;
  }

 private:
  // Smooths the jump of a waveform that steps at phase 0, over one sample each side.
  static float stepCorrection(float phase, float increment) {
    if (phase < increment) {
      const float t = phase / increment;
      return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - increment) {
      const float t = (phase - 1.0f) / increment;
      return t * t + t + t + 1.0f;
    }
    return 0.0f;
  }

  // Shifted a quarter cycle so it rises from 0 like the sine.
  static float triangle(float phase) {
    float shifted = phase + 0.25f;
    if (shifted >= 1.0f) shifted -= 1.0f;
    return 1.0f - 4.0f * std::fabs(shifted - 0.5f);
  }

  static float square(float phase, float increment) {
    float opposite = phase + 0.5f;
    if (opposite >= 1.0f) opposite -= 1.0f;
    const float raw = phase < 0.5f ? 1.0f : -1.0f;
    return raw + stepCorrection(phase, increment) - stepCorrection(opposite, increment);
  }

  Waveform wave_;
  float inverseRate_;
  float phase_;
};

}  // namespace ww
