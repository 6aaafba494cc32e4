// The game in a real window (under a virtual display): scripted actions and
// the saved-state dump as headless, the ads drawn and closed by a tap the way
// a player closes them, the rewarded video's single payout, and a picture
// taken mid-match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "progression/LevelRule.h"
#include "support/GameProcess.h"

namespace ww {
namespace {

using test::GameProcess;

constexpr const char* kPacer = "press InterstitialPacer.ShowEveryFewMatches()";
constexpr const char* kWatchVideo = "press @telaGameOver#GoogleRewardScript.ShowAd()";
constexpr const char* kCloseButton = "tap 0.93 0.07";  // the overlay's close button, top right

class WindowRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/ww-window-XXXXXX";
    dir = mkdtemp(folder);
    prefs = dir + "/prefs.sqlite3";
  }
  void TearDown() override { std::system(("rm -rf " + GameProcess::quote(dir)).c_str()); }

  // A small window, many steps a drawn frame: the script's steps are the
  // same as headless, the drawing is what costs.
  std::vector<std::string> windowArgs(const std::vector<std::string>& script) const {
    std::vector<std::string> args = {"--scene", "Main", "--window-size", "320x180", "--steps-per-frame", "6", "--frames", "1",
                                     "--prefs", prefs, "--today", "2026-03-07", "--seed", "5", "--dump-prefs"};
    for (const std::string& action : script) {
      args.push_back("--do");
      args.push_back(action);
    }
    return args;
  }

  // The third map start shows the interstitial; the player closes it once
  // the close button shows, then a time-attack match ends on its results
  // screen with the saved level and XP at zero.
  std::vector<std::string> toResultsScreen() const {
    return {"wait 1", kPacer, kPacer, kPacer, "wait 2.5", kCloseButton, "wait 0.5",
            "load FreeMode1", "wait 6", "set LVLAtual int 0", "set XPAtual int 0",
            "press PontuacaoScript.DarGameOver()", "wait 3"};
  }

  static int64_t totalXp(const nlohmann::json& prefs) {
    const int32_t level = prefs.value("/LVLAtual/int"_json_pointer, 0);
    int64_t total = prefs.value("/XPAtual/int"_json_pointer, 0);
    for (int32_t l = 0; l < level; ++l) total += LevelRule::requirement(l);
    return total;
  }

  std::string dir, prefs;
};

TEST_F(WindowRunTest, TheRewardedVideoAfterAClosedInterstitialPaysItsXpExactlyOnce) {
  const GameProcess::Result plain = GameProcess::inWindow(windowArgs(toResultsScreen()));
  ASSERT_EQ(plain.exitCode, 0) << plain.out;
  const int64_t award = totalXp(plain.dumpedPrefs());
  ASSERT_GT(award, 0);
  EXPECT_EQ(plain.lastJson()["scene"], "FreeMode1");

  std::remove(prefs.c_str());
  std::vector<std::string> script = toResultsScreen();
  for (const char* step : {kWatchVideo, "wait 1", kCloseButton,  // skipped early: nothing
                           "wait 2", kWatchVideo, "wait 6",        // watched to the end: the award again
                           kWatchVideo, "wait 6"})                 // this results screen has paid
    script.push_back(step);
  const GameProcess::Result watched = GameProcess::inWindow(windowArgs(script));
  ASSERT_EQ(watched.exitCode, 0) << watched.out;
  EXPECT_EQ(totalXp(watched.dumpedPrefs()), 2 * award);

  // Left up, the interstitial refuses every video.
  std::remove(prefs.c_str());
  script = toResultsScreen();
  script.erase(std::find(script.begin(), script.end(), std::string(kCloseButton)));
  for (const char* step : {kWatchVideo, "wait 6"}) script.push_back(step);
  const GameProcess::Result neverClosed = GameProcess::inWindow(windowArgs(script));
  ASSERT_EQ(neverClosed.exitCode, 0) << neverClosed.out;
  EXPECT_EQ(totalXp(neverClosed.dumpedPrefs()), award);
}

TEST_F(WindowRunTest, ActionsTheDateAndTheLanguageWorkAsHeadless) {
  std::vector<std::string> args = windowArgs({"set coins int 1234", "wait 0.5"});
  args.insert(args.end(), {"--lang", "pt"});
  const GameProcess::Result window = GameProcess::inWindow(args);
  ASSERT_EQ(window.exitCode, 0) << window.out;
  const nlohmann::json saved = window.dumpedPrefs();
  EXPECT_EQ(saved["coins"]["int"], 1234);
  EXPECT_EQ(saved["lastDay"]["text"], "3/7/2026");
  EXPECT_EQ(window.lastJson(), (nlohmann::json{{"scene", "Main"}, {"frames", 32}, {"seconds", 0.533}}));

  // The same script headless on a fresh store: the same saved state (the
  // missions drawn in Portuguese) and the same line.
  std::remove(prefs.c_str());
  std::vector<std::string> headless = {"--headless", "--frames", "1"};
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--window-size" || args[i] == "--steps-per-frame" || args[i] == "--frames") ++i;
    else headless.push_back(args[i]);
  }
  const GameProcess::Result same = GameProcess::run(headless);
  ASSERT_EQ(same.exitCode, 0);
  EXPECT_EQ(same.dumpedPrefs(), saved);
  EXPECT_EQ(same.lastJson(), window.lastJson());

  const GameProcess::Result bad = GameProcess::inWindow({"--scene", "Main", "--prefs", prefs, "--do", "press Nope.Nada()"});
  EXPECT_EQ(bad.exitCode, 2);
}

// A picture of a match in progress: the run ends at the step asked while the
// bot is still playing, and the frame drawn there is saved.
TEST_F(WindowRunTest, UntilStepEndsTheBotsMatchMidwayWithItsPicture) {
  const std::string shot = dir + "/match.png";
  const GameProcess::Result run = GameProcess::inWindow({"--scene", "City", "--bot", "--seed", "3", "--until-step", "90",
                                                         "--window-size", "320x180", "--steps-per-frame", "30",
                                                         "--prefs", prefs, "--screenshot", shot});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.lastJson(), (nlohmann::json{{"scene", "City"}, {"frames", 90}, {"seconds", 1.5}})) << "not the match's end";
  FILE* png = std::fopen(shot.c_str(), "rb");
  ASSERT_NE(png, nullptr);
  unsigned char signature[8] = {};
  EXPECT_EQ(std::fread(signature, 1, 8, png), 8u);
  std::fclose(png);
  EXPECT_EQ(signature[1], 'P');

  EXPECT_EQ(GameProcess::inWindow({"--scene", "City", "--until-step", "0"}).exitCode, 2);
}

}  // namespace
}  // namespace ww
