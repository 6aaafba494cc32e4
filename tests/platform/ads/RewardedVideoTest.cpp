// The shared rewarded video: countdown then reward then close, an early
// close without reward, and handlers whose owners were destroyed.
#include <fmt/format.h>

#include "AdTestFixture.h"

using namespace ww;
using ww::testing::AdTest;

namespace {

// Exercises the one rewarded video the provider hands out by reference, so handlers stay attached
// from one load and show to the next. A show starts a countdown, five seconds by default; when it
// runs out, the reward is paid and the ad closes by itself, while an earlier close ends it unpaid.
// Tests attach their handlers first, then load and show, then let frames pass and read the heard
// list.
class RewardedTest : public AdTest {
 protected:
  RewardedVideo& video() { return provider.rewardedVideo(); }

  // The loaded event is left out, so a recorded run begins with opening.
  void listenAll() {
    video().opening.add([this] { heard.push_back("opening"); });
    video().started.add([this] { heard.push_back("started"); });
    video().rewarded.add([this](const AdReward& r) { heard.push_back(fmt::format("rewarded {} {}", r.amount, r.type)); });
    video().closed.add([this] { heard.push_back("closed"); });
  }
  // A failed ASSERT returns from this helper only; the calling test carries on.
  void loadAndShow() {
    video().load({}, "video-unit");
    run(2);
    ASSERT_TRUE(video().show());
  }
};

struct Listener : Component {
  int rewards = 0;
};

// Closes the ad from inside the engine's update step. The result is overwritten on each update, so
// it tells only about the latest frame.
struct CloseButton : Component {
  AdProvider* provider = nullptr;
  bool pressed = false;
  void update() override { pressed = provider->closeFullScreenAd(); }
};

}  // namespace

TEST_F(RewardedTest, CountdownThenRewardThenClose) {
  provider.setReward({25, "coins"});
  listenAll();
  loadAndShow();
  engine.tick(0.05f);
  EXPECT_EQ(heard, (std::vector<std::string>{"opening", "started"}));

  FullScreenAdView view = provider.fullScreenAd();
  EXPECT_EQ(view.kind, FullScreenAdKind::Rewarded);
  // 5 s less the one 0.05 s tick.
  EXPECT_NEAR(view.secondsRemaining, 4.95f, 0.01f);
  run(4.0);
  EXPECT_NEAR(provider.fullScreenAd().secondsRemaining, 0.95f, 0.06f);
  EXPECT_EQ(heard.size(), 2u) << "no reward before the countdown ends";

  // Brings the time since the show to about 5.05 s, just past the end.
  run(1.0);
  EXPECT_EQ(provider.fullScreenAd().kind, FullScreenAdKind::None);
  EXPECT_EQ(heard, (std::vector<std::string>{"opening", "started", "rewarded 25 coins", "closed"}));
  EXPECT_FALSE(video().isLoaded());
}

TEST_F(RewardedTest, TheCountdownRunsWhileTheGameIsPaused) {
  listenAll();
  engine.time().setTimeScale(0);
  loadAndShow();
  run(5.1);
  EXPECT_EQ(heard.back(), "closed");
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(RewardedTest, ClosingEarlyGivesClosedWithoutReward) {
  listenAll();
  loadAndShow();
  run(2.5);
  ASSERT_TRUE(provider.closeFullScreenAd());
  // Runs well past the original end of the countdown, so a reward still pending after the close
  // would show up.
  run(5);
  EXPECT_EQ(heard, (std::vector<std::string>{"opening", "started", "closed"}));
}

TEST_F(RewardedTest, AClosePressedInTheFrameTheCountdownEndsStillPays) {
  provider.setRewardedCountdownSeconds(1);
  listenAll();
  loadAndShow();
  // Leaves 0.05 s of the 1 s countdown; the 0.1 s tick below then steps over its end.
  run(0.95);
  // The close comes from update(), after time passed the end of the
  // countdown but before the provider's frame() would have paid it.
  CloseButton& button = engine.createObject("close").addComponent<CloseButton>();
  button.provider = &provider;
  engine.tick(0.1f);
  // True means the close found the ad still up, so it did come before the provider ended the show
  // itself.
  EXPECT_TRUE(button.pressed);
  EXPECT_EQ(heard, (std::vector<std::string>{"opening", "started", "rewarded 1 reward", "closed"}));
}

TEST_F(RewardedTest, HandlersOfADestroyedOwnerNeverRunAndAreDropped) {
  GameObject& holder = engine.createObject("shop");
  Listener& listener = holder.addComponent<Listener>();
  int owned = 0;
  video().rewarded.add(listener, [&owned, &listener](const AdReward&) {
    ++owned;
    ++listener.rewards;  // touches the owner: ASan reports it if it runs after the free
  });
  int unowned = 0;
  video().rewarded.add([&unowned](const AdReward&) { ++unowned; });

  loadAndShow();
  run(5.1);
  EXPECT_EQ(owned, 1);

  engine.destroy(holder);
  engine.tick(0.05f);
  // No reward has been delivered since the destroy, so the handler must go without waiting for the
  // next delivery.
  EXPECT_EQ(video().rewarded.handlerCount(), 1u);
  loadAndShow();
  run(5.1);
  EXPECT_EQ(owned, 1);
  // One reward from each of the two shows.
  EXPECT_EQ(unowned, 2);
  EXPECT_EQ(video().rewarded.handlerCount(), 1u);
}

TEST_F(RewardedTest, HandlersAddedAndRemovedDuringDeliveryAreSafe) {
  int later = 0;
  // Declared before add() so that the handler can capture it by reference; it holds the real token
  // by the time loaded is delivered.
  AdEvent<>::Token selfToken = 0;
  selfToken = video().loaded.add([&] {
    // The handler removes itself and then goes on using its captures, so the delivery must keep it
    // intact until it returns.
    video().loaded.remove(selfToken);
    video().loaded.add([&] { ++later; });
  });
  video().load({}, "u");
  run(2);
  EXPECT_EQ(later, 0) << "a handler added during delivery waits for the next";
  video().load({}, "u");
  run(2);
  EXPECT_EQ(later, 1);
  // The first handler removed itself, leaving the one it added.
  EXPECT_EQ(video().loaded.handlerCount(), 1u);
}

TEST_F(RewardedTest, TheGameCanReloadFromItsClosedHandler) {
  int loads = 0;
  video().loaded.add([&] { ++loads; });
  // Loads again while closed is still being delivered, so the video must already accept a new load
  // at that point.
  video().closed.add([&] { video().load({}, "video-unit"); });
  loadAndShow();
  run(5.1);
  // The show ends about 5 s in; these two seconds let the second load finish.
  run(2);
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(video().isLoaded());
}
