// Interstitials: load timing, the loaded -> opening -> closed order, one show
// per load, the single full-screen slot, auto-close and link taps.
#include "AdTestFixture.h"

using namespace ww;
using ww::testing::AdTest;

namespace {

// Drives interstitial handles through the provider and compares what their handlers hear with what
// the provider shows. A test loads a handle, lets frames pass, shows it, and then closes or taps
// the ad through the provider rather than the handle. The provider's full-screen view changes
// during the call itself, while the handlers hear of it on a later tick, so the tests tick before
// they compare the heard list. The recording handlers capture the fixture and not their own
// handle, because a shared pointer held by its own event would keep the ad alive for good.
class InterstitialTest : public AdTest {
 protected:
  std::shared_ptr<InterstitialAd> makeRecorded(const std::string& unitId = "inter-1") {
    auto ad = provider.createInterstitial(unitId);
    ad->loaded.add([this] { heard.push_back("loaded"); });
    ad->failedToLoad.add([this](const AdError&) { heard.push_back("failed"); });
    ad->opening.add([this] { heard.push_back("opening"); });
    ad->closed.add([this] { heard.push_back("closed"); });
    ad->leavingApplication.add([this] { heard.push_back("leaving"); });
    return ad;
  }
};

}  // namespace

TEST_F(InterstitialTest, LoadShowCloseArriveInOrderOnLaterFrames) {
  auto ad = makeRecorded();
  ad->load(AdRequest{});
  EXPECT_TRUE(ad->isLoading());
  // 0.45 s falls inside the load; with the next 1.1 s the total is about 1.55 s, by which time it
  // must be done.
  run(0.45);
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_TRUE(heard.empty());
  run(1.1);
  ASSERT_TRUE(ad->isLoaded());
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));

  ASSERT_TRUE(ad->show());
  // The slot is taken as soon as show() returns, a frame before opening is heard.
  EXPECT_EQ(provider.fullScreenAd().kind, FullScreenAdKind::Interstitial);
  EXPECT_EQ(provider.fullScreenAd().card.title, "Tornado Cup");
  EXPECT_EQ(heard.size(), 1u) << "opening waits for the frame loop";
  engine.tick(0.05f);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening"}));

  run(30);  // no auto-close by default: it stays until closed
  EXPECT_EQ(provider.fullScreenAd().kind, FullScreenAdKind::Interstitial);
  ASSERT_TRUE(provider.closeFullScreenAd());
  EXPECT_EQ(provider.fullScreenAd().kind, FullScreenAdKind::None);
  engine.tick(0.05f);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(InterstitialTest, EachLoadShowsOnceAndOnlyOneFullScreenAdIsUp) {
  auto first = makeRecorded("a");
  auto second = provider.createInterstitial("b");
  EXPECT_FALSE(first->show()) << "nothing loaded yet";
  first->load({});
  second->load({});
  run(2);
  ASSERT_TRUE(first->show());
  // The content is spent when the show starts, not when the ad closes.
  EXPECT_FALSE(first->isLoaded());
  EXPECT_FALSE(second->show()) << "the screen is taken";
  EXPECT_TRUE(second->isLoaded()) << "a refused show keeps the content";
  // No tick follows, so the slot must be free as soon as the close returns. That leaves missing
  // content as the reason for the next refusal.
  provider.closeFullScreenAd();
  EXPECT_FALSE(first->show()) << "content is used up by a show";
  EXPECT_TRUE(second->show());
}

TEST_F(InterstitialTest, ReplacingTheHandleWhileUpStillDeliversItsClose) {
  auto ad = makeRecorded();
  ad->load({});
  run(2);
  ad->show();
  // This drops the test's only reference to the showing ad before a single tick, so both opening
  // and closed must arrive without it. The new handle records nothing, so all of heard comes from
  // the first.
  ad = provider.createInterstitial("next");  // the game's one class-wide handle moves on
  ad->load({});
  run(0.1);
  provider.closeFullScreenAd();
  engine.tick(0.05f);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(InterstitialTest, ADroppedHandleHearsNothingOfItsLoad) {
  int loads = 0;
  auto ad = provider.createInterstitial("dropped");
  ad->loaded.add([&] { ++loads; });
  ad->load({});
  // A weak pointer does not count as an owner, so it expires on reset() unless something else
  // still holds the ad.
  std::weak_ptr<InterstitialAd> watch = ad;
  ad.reset();
  EXPECT_TRUE(watch.expired()) << "the provider must not keep handles alive";
  // Long enough for the load to have finished, so a late delivery would be counted.
  run(2);
  EXPECT_EQ(loads, 0);
}

TEST_F(InterstitialTest, AutoCloseForHeadlessRuns) {
  provider.setInterstitialAutoCloseSeconds(2);
  auto ad = makeRecorded();
  ad->load({});
  run(2);
  ad->show();
  run(1);
  // The two seconds count from the show: one has passed and one is left, give or take about one
  // 0.05 s frame.
  EXPECT_NEAR(provider.fullScreenAd().secondsRemaining, 1.0f, 0.06f);
  run(1.1);
  EXPECT_EQ(provider.fullScreenAd().kind, FullScreenAdKind::None);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(InterstitialTest, TappingTheCardOpensItsLinkAndReportsLeaving) {
  auto ad = makeRecorded();
  ad->load({});
  run(2);
  ad->show();
  EXPECT_TRUE(provider.clickFullScreenAd());
  engine.tick(0.05f);
  EXPECT_EQ(links->opened(), (std::vector<std::string>{"https://promo.example/cup"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "leaving"}));
  EXPECT_EQ(provider.fullScreenAd().kind, FullScreenAdKind::Interstitial) << "the ad stays up";
}

TEST_F(InterstitialTest, ACardWithARefusedLinkOpensNothingAndNobodyLeaves) {
  // With a single card in the list, the load has no other to pick.
  provider.setCards({ww::testing::sampleCards()[2]});
  auto ad = makeRecorded();
  ad->load({});
  run(2);
  ad->show();
  EXPECT_FALSE(provider.clickFullScreenAd());
  engine.tick(0.05f);
  EXPECT_TRUE(links->opened().empty());
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening"}));
}

TEST_F(InterstitialTest, NotificationsRunOnUnscaledTimeWhileThePlayIsPaused) {
  // At scale 0 game time stands still, so a load timed by it would never finish.
  engine.time().setTimeScale(0);
  auto ad = makeRecorded();
  ad->load({});
  run(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));
}
