// Sound through an OpenAL device: each voice slot is one AL source from a
// fixed pool, and each clip is uploaded into an AL buffer once, on its first
// play, and kept for the backend's life. Only one may be open at a time (it
// makes its context current).
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/PooledAudioBackend.h"

namespace ww {

class OpenALAudioBackend final : public PooledAudioBackend {
 public:
  // nullptr when no device (empty name: the system's default) or no context
  // can be had; fewer voices than asked when the device offers fewer sources.
  static std::unique_ptr<OpenALAudioBackend> open(std::string_view deviceName,
                                                  std::size_t voiceCapacity = kDefaultVoiceCapacity);
  ~OpenALAudioBackend() override;
  OpenALAudioBackend(const OpenALAudioBackend&) = delete;
  OpenALAudioBackend& operator=(const OpenALAudioBackend&) = delete;

  bool audible() const override { return true; }
  const std::string& deviceName() const { return deviceName_; }
  std::size_t uploadedClipCount() const { return buffers_.size(); }

 protected:
  void startSlot(std::size_t slot, const Voice& voice, const Placement& placement) override;
  void stopSlot(std::size_t slot) override;
  void placeSlot(std::size_t slot, const Placement& placement) override;
  void applyMasterVolume(float volume) override;
  void applyListener(const ListenerPose& pose) override;
  bool slotHasEnded(std::size_t slot, const Voice& voice) const override;

 private:
  struct Upload {
    ClipPtr clip;  // held so the address stays this clip's for the cache's life
    ALuint buffer = 0;
  };

  OpenALAudioBackend(ALCdevice* device, ALCcontext* context, std::vector<ALuint> sources,
                     std::string deviceName);
  ALuint bufferFor(const ClipPtr& clip);

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<ALuint> sources_;
  std::unordered_map<const AudioClip*, Upload> buffers_;
  std::string deviceName_;
};

}  // namespace ww
