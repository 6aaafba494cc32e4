// The scene glue between the menu and the long-lived objects: the pacer
// that shows the interstitial on every few map starts, and the relay that
// lets a later scene's volume slider reach the kept music object.
#include <gtest/gtest.h>

#include <string>

#include "game/InterstitialPacer.h"
#include "platform/ads/AdProvider.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "services/GoogleInterstitialAd.h"
#include "support/TestGame.h"

using namespace ww;
using ww::test::TestGame;

namespace {

GameConfig handedInScenesOnly() {
  GameConfig config;
  config.sceneDirectory = "/nonexistent/ww-glue-test-scenes";
  return config;
}

std::string menuWithPacer(int everyMatches) {
  return R"j({"objects": [
    {"id": "inter", "components": [{"type": "GoogleInterstitialAd"}]},
    {"id": "services", "components": [{"type": "InterstitialPacer", "everyMatches": )j" +
         std::to_string(everyMatches) + R"j(}]},
    {"id": "play", "components": [{"type": "Button", "onClick": ["@services#InterstitialPacer.ShowEveryFewMatches()"]}]}
  ]})j";
}

class InterstitialPacerTest : public ::testing::Test {
 protected:
  void SetUp() override { t.game().app().setPlatform(PlatformKind::Android); }

  // Presses the play button `presses` times, each with a loaded interstitial
  // behind it; the presses (1-based) that put one on screen.
  std::vector<int> pressesThatShow(int presses) {
    std::vector<int> shown;
    for (int press = 1; press <= presses; ++press) {
      t.seconds(2.0f);  // a fresh interstitial has loaded
      EXPECT_TRUE(GoogleInterstitialAd::interstitial && GoogleInterstitialAd::interstitial->isLoaded()) << press;
      EXPECT_TRUE(t.object("play")->getComponent<Button>()->click());
      t.frames(1);
      if (t.game().ads().fullScreenAd().kind != FullScreenAdKind::Interstitial) continue;
      shown.push_back(press);
      t.game().ads().closeFullScreenAd();
    }
    return shown;
  }

  TestGame t{handedInScenesOnly()};
};

}  // namespace

TEST_F(InterstitialPacerTest, ShowsOnEveryFewPressesOnly) {
  struct Case {
    int everyMatches;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {3, {3, 6}},
      {1, {1, 2, 3, 4, 5, 6}},
      {0, {1, 2, 3, 4, 5, 6}},  // below one counts as every press
      {-2, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    InterstitialPacer::matchesSinceLast = 0;
    t.addScene("Menu", menuWithPacer(c.everyMatches));
    ASSERT_TRUE(t.load("Menu"));
    EXPECT_EQ(pressesThatShow(6), c.shown) << "every " << c.everyMatches;
  }
}

TEST_F(InterstitialPacerTest, TheCountOutlivesTheMenuScene) {
  t.addScene("Menu", menuWithPacer(3));
  ASSERT_TRUE(t.load("Menu"));
  EXPECT_TRUE(pressesThatShow(2).empty());
  ASSERT_TRUE(t.load("Menu"));  // back from a match
  EXPECT_EQ(pressesThatShow(1), (std::vector<int>{1}));
}

TEST(MusicVolumeRelay, ALaterScenesSliderSetsTheKeptMusicVolume) {
  TestGame t{handedInScenesOnly()};
  t.addScene("Boot", R"j({"objects": [
    {"id": "music", "tag": "music", "components": [{"type": "AudioSource", "loop": true},
        {"type": "SoundtrackManager", "musicaMenu": "music_menu", "musicaGameplay": "music_gameplay"}]}]})j");
  t.addScene("Menu", R"j({"objects": [
    {"id": "relay", "components": [{"type": "MusicVolumeRelay"}]},
    {"id": "slider", "tag": "Slider",
     "components": [{"type": "Slider", "value": 1, "onValueChanged": ["@relay#MusicVolumeRelay.AlterarVolume()"]}]}]})j");
  ASSERT_TRUE(t.load("Boot"));
  t.frames(1);
  Ref<AudioSource> music(t.engine().findWithTag("music")->getComponent<AudioSource>());
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);

  t.object("slider")->getComponent<Slider>()->setValue(0.3f);
  ASSERT_TRUE(music);
  EXPECT_FLOAT_EQ(music->getVolume(), 0.3f);
  t.object("slider")->getComponent<Slider>()->setValue(0.0f);
  EXPECT_FLOAT_EQ(music->getVolume(), 0.0f);

  // Coming back to the menu, the slider starts where the music is.
  music->setVolume(0.4f);
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  EXPECT_FLOAT_EQ(t.object("slider")->getComponent<Slider>()->value(), 0.4f);
  EXPECT_FLOAT_EQ(music->getVolume(), 0.4f);
}

TEST(MusicVolumeRelay, WithoutAMusicObjectTheSliderChangesNothing) {
  TestGame t{handedInScenesOnly()};
  t.addScene("Menu", R"j({"objects": [
    {"id": "relay", "components": [{"type": "MusicVolumeRelay"}]},
    {"id": "other", "components": [{"type": "AudioSource", "volume": 0.8}]},
    {"id": "slider", "tag": "Slider",
     "components": [{"type": "Slider", "value": 1, "onValueChanged": ["@relay#MusicVolumeRelay.AlterarVolume()"]}]}]})j");
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  t.object("slider")->getComponent<Slider>()->setValue(0.3f);
  EXPECT_FLOAT_EQ(t.object("other")->getComponent<AudioSource>()->getVolume(), 0.8f);
}
