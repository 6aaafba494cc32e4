// Load answers for every kind of ad: failures arrive as failure
// notifications, the test hooks count requests, delays are deterministic,
// and cards are served in turn.
#include "AdTestFixture.h"

#include <functional>

using namespace ww;
using ww::testing::AdTest;

namespace {

// Loads ads of three kinds from a local provider and counts the answers. An answer never comes
// from inside load: it arrives through the loaded or failedToLoad event while the engine ticks, so
// tests attach listeners first, then load, then run the frames. The tests differ in the provider
// settings they change beforehand, such as forced failures, instant loads or an empty card list.
struct Answer {
  int loaded = 0;
  int failed = 0;
  AdErrorCode lastError = AdErrorCode::NoFill;
};

// Makes an ad of one kind, wires its answers into `answer` and loads it.
using LoadOne = std::function<std::shared_ptr<AdUnit>(AdProvider&, const std::string& unitId, Answer& answer)>;

// Lets one loop run the same failure cases over all kinds despite their different creation calls.
struct AdKind {
  const char* name;
  LoadOne load;
};

template <class Ad>
void listen(Ad& ad, Answer& answer) {
  // Both listeners hold a reference to `answer`, so it must live for as long as the ad can still
  // report.
  ad.loaded.add([&answer] { ++answer.loaded; });
  ad.failedToLoad.add([&answer](const AdError& error) {
    ++answer.failed;
    answer.lastError = error.code;
  });
}

const AdKind kKinds[] = {
    {"banner",
     [](AdProvider& p, const std::string& id, Answer& answer) -> std::shared_ptr<AdUnit> {
       auto ad = p.createBanner(id, AdSize::SmartBanner, AdPosition::Bottom);
       listen(*ad, answer);
       ad->load({});
       return ad;
     }},
    {"interstitial",
     [](AdProvider& p, const std::string& id, Answer& answer) -> std::shared_ptr<AdUnit> {
       auto ad = p.createInterstitial(id);
       listen(*ad, answer);
       ad->load({});
       return ad;
     }},
    {"rewarded",
     [](AdProvider& p, const std::string& id, Answer& answer) -> std::shared_ptr<AdUnit> {
       // The shared placement: a fresh provider per case keeps answers apart.
       listen(p.rewardedVideo(), answer);
       p.rewardedVideo().load({}, id);
       // The provider owns this placement, so the caller has no handle to keep.
       return nullptr;
     }},
};

class AdLoadTest : public AdTest {
 protected:
  RewardedVideo& rewarded() { return provider.rewardedVideo(); }
};

}  // namespace

TEST_F(AdLoadTest, FailedLoadsAreReportedAsFailureNotifications) {
  struct FailureCase {
    const char* name;
    std::function<void(AdProvider&)> arrange;
    std::string unitId;
    AdErrorCode expected;
  };
  const FailureCase cases[] = {
      {"empty unit id", [](AdProvider&) {}, "", AdErrorCode::InvalidRequest},
      {"all loads fail", [](AdProvider& p) { p.setFailAllLoads(true); }, "unit", AdErrorCode::NetworkError},
      {"next load fails", [](AdProvider& p) { p.failNextLoads(1); }, "unit", AdErrorCode::NetworkError},
      {"no cards to serve", [](AdProvider& p) { p.setCards({}); }, "unit", AdErrorCode::NoFill},
  };
  for (const AdKind& kind : kKinds) {
    for (const FailureCase& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
      // Each of the 12 combinations gets its own engine and provider, so a forced failure or
      // emptied card list cannot reach the next one.
      Engine caseEngine;
      AdProvider& caseProvider = caseEngine.addSystem<AdProvider>(caseEngine, ww::testing::sampleCards());
      c.arrange(caseProvider);
      Answer answer;
      // Keeps the banner or interstitial alive until its answer has come.
      auto held = kind.load(caseProvider, c.unitId, answer);
      EXPECT_EQ(answer.failed, 0) << "answers come on the frame loop";
      // 40 steps of 0.05 s make 2 s, longer than the longest load delay of 1.5 s.
      for (int i = 0; i < 40; ++i) caseEngine.tick(0.05f);
      // lastError starts out as NoFill, so this count is what proves that a failure was reported.
      EXPECT_EQ(answer.failed, 1);
      EXPECT_EQ(answer.loaded, 0);
      EXPECT_EQ(answer.lastError, c.expected);
    }
  }
}

TEST_F(AdLoadTest, FailNextCountsRequestsThenLoadsSucceedAgain) {
  Answer answer;
  listen(rewarded(), answer);
  provider.failNextLoads(2);
  for (int i = 0; i < 3; ++i) {
    rewarded().load({}, "video");
    // Each request must be answered before the next, because a load made while one is pending is
    // not a request of its own.
    run(2);
  }
  EXPECT_EQ(answer.failed, 2);
  EXPECT_EQ(answer.loaded, 1);
  EXPECT_TRUE(rewarded().isLoaded());
}

TEST_F(AdLoadTest, ALoadWhileOneIsPendingGetsOneAnswer) {
  Answer answer;
  listen(rewarded(), answer);
  rewarded().load({}, "first");
  rewarded().load({}, "second");
  run(2);
  EXPECT_EQ(answer.loaded, 1);
  // The pending request keeps its unit id; the second call does not replace it.
  EXPECT_EQ(rewarded().unitId(), "first");
}

TEST_F(AdLoadTest, DelaysStayBetweenHalfAndOneAndAHalfSecondsAndRepeat) {
  for (uint64_t i = 0; i < 12; ++i) {
    EXPECT_GE(provider.loadDelaySeconds(i), 0.5f);
    EXPECT_LE(provider.loadDelaySeconds(i), 1.5f);
    // The delay depends only on the request index and repeats every five: index 0 matches 5, and
    // 11 matches 16.
    EXPECT_EQ(provider.loadDelaySeconds(i), provider.loadDelaySeconds(i + 5));
  }
  EXPECT_NE(provider.loadDelaySeconds(0), provider.loadDelaySeconds(1));
}

TEST_F(AdLoadTest, InstantLoadsAnswerOnTheNextFrame) {
  provider.setInstantLoads(true);
  Answer answer;
  auto ad = provider.createInterstitial("fast");
  listen(*ad, answer);
  ad->load({});
  EXPECT_EQ(answer.loaded, 0);
  // Even a 1 ms frame delivers the answer, so no delay is left, but it still does not come within
  // the call to load.
  engine.tick(0.001f);
  EXPECT_EQ(answer.loaded, 1);
}

TEST_F(AdLoadTest, CardsAreServedInTurn) {
  std::vector<std::string> titles;
  auto ad = provider.createInterstitial("cycle");
  // Captures the handle by reference; a copy held by the ad's own listener would keep the ad alive
  // for good.
  ad->loaded.add([&] { titles.push_back(ad->card().title); });
  for (int i = 0; i < 4; ++i) {
    ad->load({});
    run(2);
  }
  // Three cards and four loads, so the last one wraps round to the first card.
  EXPECT_EQ(titles, (std::vector<std::string>{"Tornado Cup", "New arena", "Broken link", "Tornado Cup"}));
}

TEST(AdProviderLifetimeTest, HandlesOutlivingTheProviderFailQuietly) {
  std::shared_ptr<InterstitialAd> kept;
  {
    Engine engine;
    AdProvider& provider = engine.addSystem<AdProvider>(engine, ww::testing::sampleCards());
    kept = provider.createInterstitial("kept");
    kept->load({});
    // A single 2 s step covers the longest delay.
    engine.tick(2.0f);
    ASSERT_TRUE(kept->isLoaded());
  }
  // This test has no fixture to silence the log, so it sets the sink and puts it back itself. The
  // engine and its provider are gone by now, and the handle must cope without them.
  log::setSink([](LogLevel, std::string_view) {});
  kept->load({});
  EXPECT_FALSE(kept->show());
  log::setSink(nullptr);
}
