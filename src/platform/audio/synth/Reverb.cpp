// Delay lengths, and the feedback per delay that gives the requested decay
// time.
#include "platform/audio/synth/Reverb.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ww {
namespace {

// Mutually unrelated lengths (ms) so the repeats never line up into a buzz.
constexpr std::array<float, 5> kCombMilliseconds{31.3f, 35.9f, 40.7f, 44.9f, 49.1f};
constexpr std::array<float, 2> kDiffuserMilliseconds{5.3f, 1.9f};
constexpr float kDiffuserGain = 0.5f;

std::size_t samplesFor(float milliseconds, float sampleRate) {
  return std::max<std::size_t>(1, static_cast<std::size_t>(milliseconds * 0.001f * sampleRate));
}

}  // namespace

Reverb::Reverb(float sampleRate, float decaySeconds, float damping)
    : damping_(std::clamp(damping, 0.0f, 0.95f)) {
  const float decay = std::max(decaySeconds, 0.05f);
  for (float milliseconds : kCombMilliseconds) {
    Delay delay;
    delay.line.assign(samplesFor(milliseconds, sampleRate), 0.0f);
    // Each pass through the loop must lose its share of 60 dB over `decay`.
    delay.feedback = std::pow(10.0f, -3.0f * milliseconds * 0.001f / decay);
    combs_.push_back(std::move(delay));
  }
  for (float milliseconds : kDiffuserMilliseconds) {
    Delay delay;
    delay.line.assign(samplesFor(milliseconds, sampleRate), 0.0f);
    diffusers_.push_back(std::move(delay));
  }
}

float Reverb::comb(Delay& delay, float input) {
  const float delayed = delay.line[delay.cursor];
  delay.lowpassState = delayed + damping_ * (delay.lowpassState - delayed);
  delay.line[delay.cursor] = input + delay.feedback * delay.lowpassState;
  if (++delay.cursor == delay.line.size()) delay.cursor = 0;
  return delayed;
}

float Reverb::diffuse(Delay& delay, float input) {
  const float delayed = delay.line[delay.cursor];
  const float stored = input + kDiffuserGain * delayed;
  delay.line[delay.cursor] = stored;
  if (++delay.cursor == delay.line.size()) delay.cursor = 0;
  return delayed - kDiffuserGain * stored;
}

float Reverb::process(float input) {
  float sum = 0.0f;
  for (Delay& delay : combs_) sum += comb(delay, input);
  float out = sum / static_cast<float>(combs_.size());
  for (Delay& delay : diffusers_) out = diffuse(delay, out);
  return out;
}

}  // namespace ww
