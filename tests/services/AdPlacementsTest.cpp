// The banner and the interstitial: banner shown at start on menu screens and
// removed on request; one interstitial always loading or ready, asked for
// again after a failed load and after every close; the unit id each
// placement picks on each platform.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "services/GoogleAd.h"
#include "services/GoogleInterstitialAd.h"
#include "services/GoogleRewardScript.h"
#include "services/ServicesTestGame.h"

using namespace ww;

namespace {

const char* kBannerScene = R"j({"objects": [
  {"id": "banner", "components": [{"type": "GoogleAd", "isMenu": %s}]},
  {"id": "close", "components": [{"type": "Button", "onClick": ["@banner#GoogleAd.FecharAd()"]}]}
]})j";

const char* kInterstitialScene = R"j({"objects": [
  {"id": "inter", "components": [{"type": "GoogleInterstitialAd"}]},
  {"id": "show", "components": [{"type": "Button", "onClick": ["@inter#GoogleInterstitialAd.ShowAd()"]}]},
  {"id": "afterJoin", "components": [{"type": "Button", "onClick": ["@inter#GoogleInterstitialAd.MostrarAposJoinRoom()"]}]}
]})j";

// Every placement with both unit ids; %s is the scene's own adIDFinal.
const char* kEveryPlacement = R"j({"objects": [
  {"id": "ads", "components": [
    {"type": "GoogleAd", "isMenu": true, "Android_adID": "banner-a", "iOS_adID": "banner-i", "adIDFinal": "%s"},
    {"type": "GoogleInterstitialAd", "adIDAndroid": "inter-a", "adIDiPhone": "inter-i", "adIDFinal": "%s"},
    {"type": "GoogleRewardScript", "adIDAndroid": "video-a", "adIDIPhone": "video-i", "adIDFinal": "%s"}]}
]})j";

std::string withValue(const char* pattern, const std::string& value) {
  std::string text = pattern;
  for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + value.size()))
    text.replace(at, 2, value);
  return text;
}

class AdPlacementsTest : public test::ServicesTest {
 protected:
  void click(const char* button) { ASSERT_TRUE(t.object(button)->getComponent<Button>()->click()); }
  std::shared_ptr<InterstitialAd> current() const { return GoogleInterstitialAd::interstitial; }
};

}  // namespace

TEST_F(AdPlacementsTest, AMenuBannerShowsAtTheBottomOnceLoadedAndGoesOnRequest) {
  load("Menu", withValue(kBannerScene, "true"));
  t.seconds(2.0f);
  const std::vector<VisibleBanner> shown = provider->visibleBanners();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].position, AdPosition::Bottom);
  EXPECT_EQ(t.find<GoogleAd>()->bannerAd->size(), AdSize::SmartBanner);

  click("close");
  click("close");  // a second removal is ignored
  EXPECT_TRUE(provider->visibleBanners().empty());
  EXPECT_TRUE(t.find<GoogleAd>()->bannerAd->isDestroyed());
}

TEST_F(AdPlacementsTest, ABannerOffTheMenuWaitsForItsEvent) {
  load("Map", withValue(kBannerScene, "false"));
  click("close");  // nothing to remove yet
  t.seconds(2.0f);
  EXPECT_TRUE(provider->visibleBanners().empty());
  t.find<GoogleAd>()->showBannerAd();
  t.seconds(2.0f);
  EXPECT_EQ(provider->visibleBanners().size(), 1u);
}

TEST_F(AdPlacementsTest, AFailedInterstitialIsAskedForAgainAtOnce) {
  provider->failNextLoads(2);
  load("Menu", kInterstitialScene);
  t.frames(1);
  const std::shared_ptr<InterstitialAd> first = current();
  ASSERT_TRUE(first);
  t.seconds(0.6f);  // the first load answers after half a second
  ASSERT_NE(current(), first);
  EXPECT_TRUE(current()->isLoading());
  t.seconds(3.0f);
  EXPECT_TRUE(current()->isLoaded());
  EXPECT_EQ(logCount("HandleAdLoaded event received"), 1);
}

TEST_F(AdPlacementsTest, EveryCloseAsksForAFreshInterstitial) {
  load("Menu", kInterstitialScene);
  t.seconds(2.0f);
  const std::shared_ptr<InterstitialAd> shownOne = current();
  ASSERT_TRUE(shownOne && shownOne->isLoaded());
  click("show");
  t.frames(1);
  EXPECT_EQ(provider->fullScreenAd().kind, FullScreenAdKind::Interstitial);
  ASSERT_TRUE(provider->clickFullScreenAd());
  t.frames(1);
  EXPECT_EQ(logCount("HandleAdLeavingApplication event received"), 1);

  ASSERT_TRUE(provider->closeFullScreenAd());
  t.frames(1);
  ASSERT_NE(current(), shownOne);
  t.seconds(2.0f);
  EXPECT_TRUE(current()->isLoaded());
  EXPECT_EQ(logCount("HandleAdLoaded event received"), 2);
  click("afterJoin");
  t.frames(1);
  EXPECT_EQ(provider->fullScreenAd().kind, FullScreenAdKind::Interstitial);
}

TEST_F(AdPlacementsTest, ShowingWithoutALoadedInterstitialDoesNothing) {
  GoogleInterstitialAd::MostrarAposJoinRoom();  // no interstitial was ever asked for
  provider->setFailAllLoads(true);
  load("Menu", kInterstitialScene);
  t.seconds(2.0f);
  click("show");
  GoogleInterstitialAd::MostrarAposJoinRoom();
  t.frames(1);
  EXPECT_EQ(provider->fullScreenAd().kind, FullScreenAdKind::None);
  EXPECT_FALSE(current()->isLoaded());
}

// A phone picks its own setting (iOS also pauses the app behind full-screen
// ads); any other platform picks nothing and keeps what adIDFinal held, so
// with an empty one every load fails and is asked for again.
TEST_F(AdPlacementsTest, EachPlacementPicksTheUnitIdOfThePlatform) {
  struct Case {
    PlatformKind platform;
    std::string sceneId;
    std::string banner, interstitial, video;
    bool pausedOnBackground;
  };
  const Case cases[] = {
      {PlatformKind::Android, "", "banner-a", "inter-a", "video-a", false},
      {PlatformKind::IOS, "", "banner-i", "inter-i", "video-i", true},
      {PlatformKind::Android, "scene-id", "banner-a", "inter-a", "video-a", false},
      {PlatformKind::Other, "scene-id", "scene-id", "scene-id", "scene-id", false},
      {PlatformKind::Other, "", "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platformKindName(c.platform)) + " / scene id '" + c.sceneId + "'");
    device->setPlatform(c.platform);
    provider->setIOSPauseOnBackground(false);
    t.seconds(2.0f);  // earlier loads answer, so the shared video takes the new id
    load("Menu", withValue(kEveryPlacement, c.sceneId));
    t.frames(1);
    EXPECT_EQ(t.find<GoogleAd>()->bannerAd->unitId(), c.banner);
    EXPECT_EQ(current()->unitId(), c.interstitial);
    EXPECT_EQ(provider->rewardedVideo().unitId(), c.video);
    EXPECT_EQ(provider->iosPauseOnBackground(), c.pausedOnBackground);
    const std::shared_ptr<InterstitialAd> first = current();
    t.seconds(2.0f);
    EXPECT_EQ(current()->isLoaded(), !c.interstitial.empty());
    EXPECT_EQ(current() != first, c.interstitial.empty()) << "a failed load is asked for again";
    EXPECT_EQ(provider->rewardedVideo().isLoaded(), !c.video.empty());
    EXPECT_EQ(provider->visibleBanners().size(), c.banner.empty() ? 0u : 1u);
  }
}
