// The choice between device output and silence, with at most one line in
// the log either way.
#include "platform/audio/OpenAudioBackend.h"

#include <cstdlib>

#include "platform/audio/SilentAudioBackend.h"
#include "platform/audio/backend/OpenALAudioBackend.h"
#include "platform/core/Log.h"

namespace ww {

std::unique_ptr<AudioBackend> openAudioBackend(bool wantSound) {
  const char* fromEnvironment = std::getenv("WW_AUDIO_DEVICE");
  return openAudioBackend(wantSound, fromEnvironment != nullptr ? fromEnvironment : "");
}

std::unique_ptr<AudioBackend> openAudioBackend(bool wantSound, std::string_view deviceName) {
  if (!wantSound || deviceName == kNoAudioDevice) return std::make_unique<SilentAudioBackend>();
  std::unique_ptr<OpenALAudioBackend> device = OpenALAudioBackend::open(deviceName);
  if (!device) {
    log::info("audio: no sound device could be opened; playing silently");
    return std::make_unique<SilentAudioBackend>();
  }
  log::info("audio: playing through " + device->deviceName());
  return device;
}

}  // namespace ww
