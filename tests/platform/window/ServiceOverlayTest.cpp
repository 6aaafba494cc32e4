// The platform's overlay without a display: what each ad and panel puts on
// screen, when the close button shows, what a tap on it does (closed
// notifications, a rewarded video skipped early pays nothing), Escape, and
// that nothing reaches the game beneath a full-screen overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ads/AdProvider.h"
#include "platform/app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/game_services/GameServices.h"
#include "platform/input/Joystick.h"
#include "platform/window/InputRouter.h"
#include "platform/window/OverlayInputGate.h"
#include "platform/window/ServiceOverlay.h"

namespace ww {
namespace {

// Frames are laid out and close-button taps are computed from the same size, so a tap lands where
// the overlay put its button.
constexpr int kWidth = 1280, kHeight = 720;

// Input enters through the gate, never straight through the router: the gate asks the overlay
// whether it wants the event, and only what is left goes on to the router and the joystick. Tests
// change the ads or services, run frames() so the overlay picks the change up, then look at the
// shapes or tap.
class ServiceOverlayTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the engine comes first, then the ads system it
  // hosts, and the overlay and router before the gate that refers to both.
  ServiceOverlayTest()
      : ads(engine.addSystem<AdProvider>(engine, std::vector<PromotionCard>{{"Big city", "Wreck it all", Color::white(), "", ""}})),
        app(nullptr),
        overlay(&ads, &services, &app),
        router(engine, joystick),
        gate(overlay, router) {
    // With instant loads one frame after load() is enough to show an ad. The joystick gets a focus
    // because without one an empty press plants no stick, and a blocked press would look the same
    // as an unwanted one.
    ads.setInstantLoads(true);
    app.setLanguageOverride("en");
    joystick.setFocus(&engine.createObject("tornado"));
  }

  // The order matters: the engine moves ads and timers on, the overlay redraws from that state,
  // and the gate then sees the overlay as it is now.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.tick(1.0f / 60.0f);
      overlay.update(kWidth, kHeight);
      gate.frame();
    }
  }
  void tap(Vec2 at) {
    gate.pointerDown(7, at);
    gate.pointerUp(7, at);
  }
  Vec2 closeCentre() const { return ServiceOverlay::closeButtonRect(kWidth, kHeight).center(); }
  // Finds the text as a part of any shape's text. The shapes date from the last overlay update, so
  // a change shows only after frames().
  bool shows(const std::string& text) const {
    const auto& shapes = overlay.shapes().shapes();
    return std::any_of(shapes.begin(), shapes.end(), [&](const UiOverlayShape& s) { return s.text.find(text) != std::string::npos; });
  }

  Engine engine;
  AdProvider& ads;
  GameServices services;
  AppServices app;
  Joystick joystick;
  ServiceOverlay overlay;
  InputRouter router;
  OverlayInputGate gate;
};

TEST_F(ServiceOverlayTest, TheInterstitialIsMarkedTakesInputAndClosesAfterItsDelay) {
  std::shared_ptr<InterstitialAd> ad = ads.createInterstitial("unit");
  int closed = 0;
  ad->closed.add([&] { ++closed; });
  ad->load(AdRequest{});
  frames(1);
  ASSERT_TRUE(ad->show());
  frames(1);
  EXPECT_TRUE(overlay.modal());
  EXPECT_TRUE(shows("HOUSE AD"));
  EXPECT_TRUE(shows("Big city"));
  EXPECT_FALSE(overlay.closeShown());

  tap(closeCentre());  // too early: nothing closes, nothing reaches the stick
  gate.pointerDown(8, {300, 400});
  EXPECT_EQ(router.ownerOf(8), InputRouter::Owner::none);
  EXPECT_FALSE(joystick.visible());
  gate.pointerUp(8, {300, 400});
  frames(1);
  EXPECT_EQ(ads.fullScreenAd().kind, FullScreenAdKind::Interstitial);

  // The delay is turned into whole frames at 60 a second; the extra frame makes sure it has fully
  // passed despite rounding.
  frames(static_cast<int>(ServiceOverlay::kCloseDelaySeconds * 60) + 1);
  ASSERT_TRUE(overlay.closeShown());
  tap(closeCentre());
  frames(1);
  EXPECT_EQ(ads.fullScreenAd().kind, FullScreenAdKind::None);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(overlay.modal());
  // This is the same spot pointer 8 pressed in vain, so only the closed overlay can explain the
  // different owner.
  gate.pointerDown(9, {300, 400});
  EXPECT_EQ(router.ownerOf(9), InputRouter::Owner::joystick) << "the scene gets its input back";
}

TEST_F(ServiceOverlayTest, ARewardedVideoPaysOnlyWhenItRunsToItsEnd) {
  RewardedVideo& video = ads.rewardedVideo();
  int rewards = 0, closes = 0;
  video.rewarded.add([&](const AdReward&) { ++rewards; });
  video.closed.add([&] { ++closes; });
  ads.setRewardedCountdownSeconds(2);

  video.load(AdRequest{}, "unit");
  frames(1);
  ASSERT_TRUE(video.show());
  // Half a second into the 2 second countdown 1.5 s remain, and the label still says 2: the rest
  // is not cut down to 1.
  frames(30);
  EXPECT_TRUE(shows("Reward in 2 s"));
  ASSERT_TRUE(overlay.closeShown());
  tap(closeCentre());  // skipped
  frames(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);

  video.load(AdRequest{}, "unit");
  frames(1);
  ASSERT_TRUE(video.show());
  // 125 frames are a little over 2 seconds, so this run ends and closes by itself without a tap.
  frames(125);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(overlay.modal());
}

TEST_F(ServiceOverlayTest, TheBannerIsDrawnInItsPlaceWhileShown) {
  std::shared_ptr<BannerAd> banner = ads.createBanner("unit", AdSize::SmartBanner, AdPosition::Bottom);
  banner->load(AdRequest{});
  frames(1);
  ASSERT_TRUE(shows("Big city"));
  // The strip is a reference into the overlay's own list, so it is read before the next frames()
  // redraws.
  const UiOverlayShape& strip = overlay.shapes().shapes().front();
  EXPECT_EQ(strip.rect.bottom(), static_cast<float>(kHeight));
  EXPECT_EQ(strip.rect.width, static_cast<float>(kWidth));
  EXPECT_FALSE(overlay.modal());
  // A banner is not modal, yet a point 5 pixels above the bottom edge still belongs to it.
  EXPECT_TRUE(overlay.covers({10, kHeight - 5.0f}));
  banner->hide();
  frames(1);
  EXPECT_TRUE(overlay.shapes().empty());
}

TEST_F(ServiceOverlayTest, PanelsListTheirRowsAndCloseWithTheButtonOrEscape) {
  services.initialise();
  services.activate();
  services.authenticate(nullptr);
  // Only "first" gets progress below, so one row reads as unlocked and the other as locked at 0%.
  services.declareAchievements({{"first", "First city down", "Primeira cidade"}, {"ten", "Level ten", "Nível dez"}});
  services.reportProgress("first", 100, nullptr);
  services.reportScore(87, "board", nullptr);

  ASSERT_TRUE(services.showAchievementsUI());
  frames(1);
  EXPECT_TRUE(shows("First city down"));
  EXPECT_TRUE(shows("Unlocked"));
  EXPECT_TRUE(shows("Locked · 0%"));
  gate.key(WindowKey::escape, true);
  EXPECT_EQ(services.openPanel(), GameServicesPanel::None);

  app.setLanguageOverride("pt");
  ASSERT_TRUE(services.showLeaderboardUI());
  frames(1);
  EXPECT_TRUE(shows("Classificação"));
  EXPECT_TRUE(shows("▶ You")) << "the player's own entry is marked";
  const auto& shapes = overlay.shapes().shapes();
  std::vector<int> scores;
  // Right-aligned texts are the score column. std::stoi throws on text that does not start with a
  // number, so another right-aligned label would fail the test.
  for (const UiOverlayShape& s : shapes)
    if (s.alignment.horizontal == HorizontalAlign::right && !s.text.empty()) scores.push_back(std::stoi(s.text));
  EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend())) << "highest first";
  tap(closeCentre());
  EXPECT_EQ(services.openPanel(), GameServicesPanel::None);
}

}  // namespace
}  // namespace ww
