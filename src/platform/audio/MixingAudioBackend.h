// A backend that mixes its voices itself: the pool's slots become lanes of
// the voice mixer, panned and faded by distance from the listener, then the
// master volume and the soft limiter, down to 16-bit stereo. What plays the
// result (a device stream, a file) is the subclass's business; every output
// of the game's own mixes the same way, so none can exceed full scale.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/PooledAudioBackend.h"
#include "platform/audio/SoftLimiter.h"
#include "platform/audio/VoiceMixer.h"

namespace ww {

// What the mix has done so far, for checks and reports.
struct MixReport {
  std::size_t frames = 0;
  float peak = 0.0f;            // largest sample that left, 0..1 of full scale
  float lowestLimiterGain = 1.0f;
  float largestEndStep = 0.0f;  // see VoiceMixer::largestEndStep
  std::size_t cutVoices = 0;
  VoicePoolStats pool;
};

class MixingAudioBackend : public PooledAudioBackend {
 public:
  static constexpr int kSampleRate = VoiceMixer::kOutputRate;
  static constexpr int kChannels = 2;

  // The next frames of the mix, interleaved left/right (size: twice the frames).
  void render(std::span<std::int16_t> interleaved);
  MixReport report() const;

 protected:
  explicit MixingAudioBackend(std::size_t voiceCapacity);

  void startSlot(std::size_t slot, const Voice& voice, const Placement& placement) override;
  void stopSlot(std::size_t slot) override;
  void placeSlot(std::size_t slot, const Placement& placement) override;
  void applyMasterVolume(float volume) override;
  void applyListener(const ListenerPose& pose) override;
  bool slotHasEnded(std::size_t slot, const Voice& voice) const override;

 private:
  StereoGain stereoGain(const Placement& placement) const;
  void applyMaster(std::span<float> interleaved);

  VoiceMixer mixer_;
  SoftLimiter limiter_;
  std::vector<float> scratch_;
  float master_ = 1.0f;
  float masterTarget_ = 1.0f;
  ListenerPose pose_;
  std::size_t frames_ = 0;
  float peak_ = 0.0f;
};

}  // namespace ww
