// Conversion between the float mix the synthesizer works in and stored PCM:
// clamped and rounded on the way in, scaled back to -1..1 on the way out.
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

constexpr float kPcmScale = 32767.0f;

std::int16_t toPcm(float value) {
  if (!std::isfinite(value)) return 0;
  const float clamped = std::clamp(value, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clamped * kPcmScale));
}

}  // namespace

AudioClip::AudioClip(std::string name, SampleRate rate, std::vector<std::int16_t> pcm)
    : name_(std::move(name)), rate_(rate), pcm_(std::move(pcm)) {}

std::shared_ptr<const AudioClip> AudioClip::fromFloats(std::string name, SampleRate rate,
                                                       std::span<const float> samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), toPcm);
  return std::make_shared<const AudioClip>(std::move(name), rate, std::move(pcm));
}

float AudioClip::seconds() const {
  return static_cast<float>(pcm_.size()) / static_cast<float>(sampleRate());
}

float AudioClip::sample(std::size_t index) const {
  if (index >= pcm_.size()) return 0.0f;
  return std::max(-1.0f, static_cast<float>(pcm_[index]) / kPcmScale);
}

}  // namespace ww
