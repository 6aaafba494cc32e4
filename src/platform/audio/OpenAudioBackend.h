// Picks the game's audio output. Sound goes to the device when the player
// wants sound and one opens; otherwise everything still runs on the silent
// backend, so a machine without audio is never an error.
#pragma once
#include <memory>
#include <string_view>

#include "platform/audio/AudioBackend.h"

namespace ww {

// Names no device: opening with it never touches the sound system (headless
// runs, tests). The WW_AUDIO_DEVICE environment variable may carry it too.
inline constexpr std::string_view kNoAudioDevice = "none";

// Device from WW_AUDIO_DEVICE when set, else the system's default.
std::unique_ptr<AudioBackend> openAudioBackend(bool wantSound);
// Device by name; empty is the system's default.
std::unique_ptr<AudioBackend> openAudioBackend(bool wantSound, std::string_view deviceName);

}  // namespace ww
