// Shared pieces of the progression tests: a game with a fixed date and a
// fixed seed (the test game puts the class-wide values back), and quick reads of saved keys.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/LocalDate.h"
#include "platform/core/Log.h"
#include "progression/MissionCompletedPopUp.h"
#include "shell/MuteSwitch.h"
#include "support/TestGame.h"

namespace ww::test {

inline GameConfig seededConfig(uint32_t seed = 1234) {
  GameConfig config;
  config.seed = seed;
  return config;
}

class ProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setFixedToday(LocalDate{2025, 3, 3});
    log::setSink([](LogLevel, std::string_view) {});  // drawing logs every mission
  }
  void TearDown() override {
    setFixedToday(std::nullopt);
    log::setSink(nullptr);
  }

  void usePortuguese() { t.game().app().setLanguageOverride("pt"); }
  int vibrations() { return t.game().app().vibrationCount(); }

  std::vector<std::string> playedClips() {
    auto& backend = dynamic_cast<SilentAudioBackend&>(t.engine().system<AudioSystem>()->backend());
    std::vector<std::string> names;
    for (const PlayRecord& play : backend.playLog()) names.push_back(play.clip);
    return names;
  }

  TestGame t{seededConfig()};
};

// An object carrying the scene's sound emitter, for a scene's "objects" list.
inline const char* kSoundObject =
    R"j({"id": "sound", "name": "Sound", "components": [{"type": "AudioSource"}, {"type": "SoundManager"}]})j";

}  // namespace ww::test
