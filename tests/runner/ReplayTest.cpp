// Recordings from outside: a recorded bot match plays back to the identical
// line and saved state, a window run's recording (the player's close of an
// ad included) plays back headless, and a recording this build plays
// otherwise, or cannot read, says so and exits with its own code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace ww {
namespace {

using test::GameProcess;

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/ww-replay-XXXXXX";
    dir = mkdtemp(folder);
    prefs = dir + "/prefs.sqlite3";
    recording = dir + "/run.json";
  }
  void TearDown() override { std::system(("rm -rf " + GameProcess::quote(dir)).c_str()); }

  nlohmann::json readRecording() const {
    std::ifstream in(recording);
    return nlohmann::json::parse(in);
  }
  void writeRecording(const nlohmann::json& json, const std::string& path) const { std::ofstream(path) << json.dump(); }

  std::string dir, prefs, recording;
};

TEST_F(ReplayTest, ARecordedBotMatchReplaysToTheIdenticalLine) {
  const GameProcess::Result played = GameProcess::run({"--headless", "--scene", "City", "--bot", "--seed", "4", "--prefs", prefs,
                                                       "--today", "2026-03-07", "--record", recording, "--dump-prefs"});
  ASSERT_EQ(played.exitCode, 0);
  ASSERT_EQ(played.lastJson()["mode"], "timed");

  const GameProcess::Result replayed = GameProcess::run({"--headless", "--replay", recording, "--dump-prefs"});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
  EXPECT_EQ(replayed.lastLine(), played.lastLine());
  EXPECT_EQ(replayed.dumpedPrefs(), played.dumpedPrefs());

  // Another build that plays the same input otherwise: here, a stick that
  // went elsewhere for a few seconds.
  nlohmann::json changed = readRecording();
  for (size_t i = 1200; i < 1600; ++i) changed["axes"][i] = 0.0;
  writeRecording(changed, dir + "/changed.json");
  const GameProcess::Result diverged = GameProcess::run({"--headless", "--replay", dir + "/changed.json"}, {}, true);
  EXPECT_EQ(diverged.exitCode, 3);
  EXPECT_NE(diverged.out.find("no longer plays the same in this build"), std::string::npos) << diverged.out;
  EXPECT_NE(diverged.out.find("at step 660"), std::string::npos) << "the first checkpoint after the change";

  changed = readRecording();
  changed["version"] = 99;
  writeRecording(changed, dir + "/future.json");
  const GameProcess::Result unreadable = GameProcess::run({"--headless", "--replay", dir + "/future.json"}, {}, true);
  EXPECT_EQ(unreadable.exitCode, 2);
  EXPECT_NE(unreadable.out.find("format 99"), std::string::npos) << unreadable.out;
}

TEST_F(ReplayTest, AWindowRunsRecordingPlaysBackHeadless) {
  const std::string pacer = "press InterstitialPacer.ShowEveryFewMatches()";
  const std::vector<std::string> script = {
      "wait 1", pacer, pacer, pacer, "wait 2.5", "tap 0.93 0.07",  // the player closes the interstitial
      "wait 0.5", "load FreeMode1", "wait 6", "press PontuacaoScript.DarGameOver()", "wait 2"};
  std::vector<std::string> args = {"--scene", "Main", "--window-size", "320x180", "--steps-per-frame", "6", "--frames", "1",
                                   "--prefs", prefs, "--today", "2026-03-07", "--seed", "3", "--record", recording, "--dump-prefs"};
  for (const std::string& action : script) args.insert(args.end(), {"--do", action});
  const GameProcess::Result played = GameProcess::inWindow(args);
  ASSERT_EQ(played.exitCode, 0) << played.out;
  const nlohmann::json events = readRecording()["events"];
  bool closeRecorded = false;
  for (const auto& event : events) closeRecorded = closeRecorded || event[1] == "close";
  EXPECT_TRUE(closeRecorded) << events.dump();

  const GameProcess::Result replayed = GameProcess::run({"--headless", "--replay", recording, "--dump-prefs"});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
  EXPECT_EQ(replayed.lastLine(), played.lastLine());
  EXPECT_EQ(replayed.dumpedPrefs(), played.dumpedPrefs());
}

}  // namespace
}  // namespace ww
