// Sound through an OpenAL device. The game mixes its voices itself (see
// MixingAudioBackend) and streams the limited stereo result to one AL
// source through a short queue of buffers, kept topped up on every update.
// Only one may be open at a time (it makes its context current).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/MixingAudioBackend.h"

namespace ww {

class OpenALAudioBackend final : public MixingAudioBackend {
 public:
  // 512 frames a buffer, six queued: about 70 ms of sound ahead of the
  // device, enough to ride out a slow frame, short enough to feel at once.
  static constexpr std::size_t kFramesPerBuffer = 512;
  static constexpr std::size_t kQueuedBuffers = 6;

  // nullptr when no device (empty name: the system's default), no context or
  // no streaming source can be had.
  static std::unique_ptr<OpenALAudioBackend> open(std::string_view deviceName,
                                                  std::size_t voiceCapacity = kDefaultVoiceCapacity);
  ~OpenALAudioBackend() override;
  OpenALAudioBackend(const OpenALAudioBackend&) = delete;
  OpenALAudioBackend& operator=(const OpenALAudioBackend&) = delete;

  bool audible() const override { return true; }
  const std::string& deviceName() const { return deviceName_; }
  std::size_t underruns() const { return underruns_; }  // times the device ran dry and was restarted

 protected:
  void advanceOutput(float dt) override;

 private:
  OpenALAudioBackend(ALCdevice* device, ALCcontext* context, ALuint source,
                     std::array<ALuint, kQueuedBuffers> buffers, std::string deviceName,
                     std::size_t voiceCapacity);
  void fill(ALuint buffer);

  ALCdevice* device_;
  ALCcontext* context_;
  ALuint source_;
  std::array<ALuint, kQueuedBuffers> buffers_;
  std::vector<std::int16_t> block_;
  std::string deviceName_;
  bool started_ = false;
  std::size_t underruns_ = 0;
};

}  // namespace ww
