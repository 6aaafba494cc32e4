// Conversion between the float mix the synthesizer works in and stored PCM:
// clamped and rounded on the way in, scaled back to -1..1 on the way out.
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

constexpr float kPcmScale = 32767.0f;
constexpr float kLevelStepSeconds = 0.01f;

// Each entry is the RMS of one 10 ms window: 441 samples at the high rate, 220 at the low one. An
// empty clip gives an empty curve.
std::vector<float> levelCurve(std::span<const std::int16_t> pcm, int rate) {
  const auto step = static_cast<std::size_t>(kLevelStepSeconds * static_cast<float>(rate));
  std::vector<float> levels;
  for (std::size_t first = 0; first < pcm.size(); first += step) {
    const std::size_t last = std::min(first + step, pcm.size());
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
    // The last window may be short, so the mean divides by its real length: 500 samples at the
    // high rate give windows of 441 and 59.
    levels.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(last - first))) / kPcmScale);
  }
  return levels;
}

std::int16_t toPcm(float value) {
  // Clamping lets NaN through and rounding it has no defined result, so NaN and infinities become
  // silence.
  if (!std::isfinite(value)) return 0;
  const float clamped = std::clamp(value, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clamped * kPcmScale));
}

}  // namespace

// levels_ is built from the member pcm_, because the parameter has been moved from by then. This
// relies on pcm_ being declared before levels_.
AudioClip::AudioClip(std::string name, SampleRate rate, std::vector<std::int16_t> pcm, ClipRole role)
    : name_(std::move(name)),
      rate_(rate),
      pcm_(std::move(pcm)),
      role_(role),
      levels_(levelCurve(pcm_, static_cast<int>(rate))) {}

AudioClip::AudioClip(std::string name, ClipRole role, Maker maker)
    : name_(std::move(name)), role_(role), maker_(std::move(maker)) {}

const AudioClip& AudioClip::samples() const {
  if (!maker_) return *this;
  // Threads that ask at the same time wait for one maker run. If the maker throws, the flag stays
  // unset and the next call tries again.
  std::call_once(making_, [this] { made_ = maker_(); });
  return *made_;
}

std::shared_ptr<const AudioClip> AudioClip::fromFloats(std::string name, SampleRate rate,
                                                       std::span<const float> samples, ClipRole role) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), toPcm);
  return std::make_shared<const AudioClip>(std::move(name), rate, std::move(pcm), role);
}

float AudioClip::levelAt(float seconds) const {
  const std::vector<float>& levels = samples().levels_;
  // Written as a negation so that NaN takes this branch along with negative times.
  if (!(seconds >= 0.0f)) return levels.empty() ? 0.0f : levels.front();
  const auto index = static_cast<std::size_t>(seconds / kLevelStepSeconds);
  return index < levels.size() ? levels[index] : 0.0f;
}

float AudioClip::seconds() const {
  return static_cast<float>(sampleCount()) / static_cast<float>(sampleRate());
}

float AudioClip::sample(std::size_t index) const {
  const std::vector<std::int16_t>& pcm = samples().pcm_;
  if (index >= pcm.size()) return 0.0f;
  // Stored PCM may hold -32768, which divided by 32767 falls just below -1.
  return std::max(-1.0f, static_cast<float>(pcm[index]) / kPcmScale);
}

}  // namespace ww
