// Opening audio never fails the game: sound off, a forced "no device" and a
// device that does not exist all give a working silent backend, with at most
// one information line in the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/OpenAudioBackend.h"
#include "platform/core/Log.h"

namespace ww {
namespace {

class OpenAudioBackendTest : public testing::Test {
 protected:
  void SetUp() override {
    log::setSink([this](LogLevel level, std::string_view line) { lines_.push_back({level, std::string(line)}); });
  }
  void TearDown() override {
    log::setSink(nullptr);
    unsetenv("WW_AUDIO_DEVICE");
  }

  // Plays a real clip through the backend and lets it run out.
  static void expectWorkingSilence(AudioBackend& audio) {
    EXPECT_FALSE(audio.audible());
    ClipLibrary library;
    const ClipPtr click = library.clip("click");
    const SourceId source = audio.createSource();
    ASSERT_TRUE(audio.playOneShot(source, click));
    audio.playMain(source, library.clip("music_menu"), MainPlay::looping());
    EXPECT_EQ(audio.voiceCount(source), 2u);
    audio.update(click->seconds());
    EXPECT_EQ(audio.soundingClips(source), (std::vector<std::string>{"music_menu"}));
  }

  void expectAtMostOneInfoLine() const {
    ASSERT_LE(lines_.size(), 1u);
    for (const auto& [level, text] : lines_) EXPECT_EQ(level, LogLevel::Info) << text;
  }

  std::vector<std::pair<LogLevel, std::string>> lines_;
};

TEST_F(OpenAudioBackendTest, SoundOffGivesSilenceWithoutTouchingADevice) {
  const auto audio = openAudioBackend(false, "");
  ASSERT_NE(audio, nullptr);
  expectWorkingSilence(*audio);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(OpenAudioBackendTest, TheNoDeviceNameGivesSilence) {
  const auto audio = openAudioBackend(true, kNoAudioDevice);
  ASSERT_NE(audio, nullptr);
  expectWorkingSilence(*audio);
  expectAtMostOneInfoLine();
}

TEST_F(OpenAudioBackendTest, TheEnvironmentCanForceNoDevice) {
  setenv("WW_AUDIO_DEVICE", std::string(kNoAudioDevice).c_str(), 1);
  const auto audio = openAudioBackend(true);
  ASSERT_NE(audio, nullptr);
  expectWorkingSilence(*audio);
  expectAtMostOneInfoLine();
}

TEST_F(OpenAudioBackendTest, ADeviceThatCannotOpenGivesSilenceAndOneInfoLine) {
  const auto audio = openAudioBackend(true, "whirlwind test: no such output device");
  ASSERT_NE(audio, nullptr);
  expectWorkingSilence(*audio);
  expectAtMostOneInfoLine();
  EXPECT_EQ(lines_.size(), 1u);
}

}  // namespace
}  // namespace ww
