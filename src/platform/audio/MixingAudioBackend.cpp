// Placement to per-channel gain (distance fall-off and a balance pan from
// the listener's right), the master glide, and the float-to-PCM step.
#include "platform/audio/MixingAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

// Loudness at a distance: full up to near, then near / d, no lower past far.
float distanceGain(float distance, const SpatialRange& range) {
  const float clamped = std::clamp(distance, range.nearDistance, range.farDistance);
  return range.nearDistance / clamped;
}

std::int16_t toPcm(float value) {
  return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

MixingAudioBackend::MixingAudioBackend(std::size_t voiceCapacity)
    : PooledAudioBackend(voiceCapacity), mixer_(std::max<std::size_t>(voiceCapacity, 1)), limiter_(kSampleRate) {}

void MixingAudioBackend::render(std::span<std::int16_t> interleaved) {
  scratch_.assign(interleaved.size(), 0.0f);
  mixer_.mixInto(scratch_);
  applyMaster(scratch_);
  limiter_.process(scratch_);
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    peak_ = std::max(peak_, std::fabs(scratch_[i]));
    interleaved[i] = toPcm(scratch_[i]);
  }
  frames_ += interleaved.size() / kChannels;
}

MixReport MixingAudioBackend::report() const {
  MixReport report;
  report.frames = frames_;
  report.peak = peak_;
  report.lowestLimiterGain = limiter_.lowestGain();
  report.largestEndStep = mixer_.largestEndStep();
  report.cutVoices = mixer_.cutCount();
  report.pool = poolStats();
  return report;
}

void MixingAudioBackend::startSlot(std::size_t slot, const Voice& voice, const Placement& placement) {
  mixer_.start(slot, voice.clip, voice.loop, stereoGain(placement));
}

void MixingAudioBackend::stopSlot(std::size_t slot) { mixer_.stop(slot); }

void MixingAudioBackend::placeSlot(std::size_t slot, const Placement& placement) {
  mixer_.setGain(slot, stereoGain(placement));
}

void MixingAudioBackend::applyMasterVolume(float volume) { masterTarget_ = volume; }

void MixingAudioBackend::applyListener(const ListenerPose& pose) { pose_ = pose; }

bool MixingAudioBackend::slotHasEnded(std::size_t slot, const Voice&) const { return !mixer_.busy(slot); }

StereoGain MixingAudioBackend::stereoGain(const Placement& placement) const {
  if (!placement.position) return {placement.gain, placement.gain};
  const Vec3 offset = *placement.position - pose_.position;
  const float distance = glm::length(offset);
  const float gain = placement.gain * distanceGain(distance, placement.range);
  const Vec3 right = glm::cross(pose_.forward, pose_.up);
  const float rightLength = glm::length(right);
  if (distance < 1e-4f || rightLength < 1e-6f) return {gain, gain};
  // Balance: centred plays as mono would; a sound on one side fades the other.
  const float pan = std::clamp(glm::dot(offset / distance, right / rightLength), -1.0f, 1.0f);
  return {gain * std::min(1.0f, 1.0f - pan), gain * std::min(1.0f, 1.0f + pan)};
}

void MixingAudioBackend::applyMaster(std::span<float> interleaved) {
  // The master glides over a few milliseconds too: a focus mute must not click.
  const float step = 1.0f / static_cast<float>(VoiceMixer::kGlideFrames);
  for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) {
    if (master_ != masterTarget_) {
      master_ = masterTarget_ > master_ ? std::min(masterTarget_, master_ + step) : std::max(masterTarget_, master_ - step);
    }
    interleaved[i] *= master_;
    interleaved[i + 1] *= master_;
  }
}

}  // namespace ww
