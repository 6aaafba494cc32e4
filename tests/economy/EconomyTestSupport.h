// Shared pieces of the economy tests: the scene's sound emitter, what it
// played, and a quick look at saved integers.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "support/TestGame.h"

namespace ww::test {

// An object carrying the scene's SoundManager, for a scene's "objects" list.
inline const char* kSoundObject =
    R"j({"id": "sound", "name": "Sound", "components": [{"type": "AudioSource"}, {"type": "SoundManager"}]})j";

inline SilentAudioBackend& silentAudio(TestGame& t) {
  return dynamic_cast<SilentAudioBackend&>(t.engine().system<AudioSystem>()->backend());
}

inline std::vector<std::string> playedClips(TestGame& t) {
  std::vector<std::string> names;
  for (const PlayRecord& play : silentAudio(t).playLog()) names.push_back(play.clip);
  return names;
}

}  // namespace ww::test
