// Test games for the shell components: a whole game that sees only the
// scenes a test hands in (the shipped scene files may use the same names),
// with a view of what the silent audio output was asked to play.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "support/TestGame.h"

namespace ww::test {

inline GameConfig handedInScenesOnly() {
  GameConfig config;
  config.sceneDirectory = "/nonexistent/ww-shell-test-scenes";
  return config;
}

inline SilentAudioBackend& silentAudio(TestGame& t) {
  return dynamic_cast<SilentAudioBackend&>(t.engine().system<AudioSystem>()->backend());
}

// Clip names of every main play (music) started so far, oldest first.
inline std::vector<std::string> mainPlays(TestGame& t) {
  std::vector<std::string> clips;
  for (const PlayRecord& record : silentAudio(t).playLog())
    if (record.kind == VoiceKind::main) clips.push_back(record.clip);
  return clips;
}

}  // namespace ww::test
