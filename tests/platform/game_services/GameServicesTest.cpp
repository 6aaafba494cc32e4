// The client's rules over a memory store: start-up order, what a signed-out
// player can do, progress and unlocks, scores and the leaderboard, panels,
// and a store that refuses to keep a record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/game_services/GameServices.h"
#include "platform/game_services/MemoryGameServicesStore.h"

using namespace ww;

namespace {

// The sink is global, so the quiet lasts as long as this object. Refusals are expected in these
// tests and their log lines would only be noise.
class QuietLog {
 public:
  QuietLog() { log::setSink([](LogLevel, std::string_view) {}); }
  ~QuietLog() { log::setSink(nullptr); }
};

// Remembers the last completion; empty until one runs.
struct Answer {
  // Comparing an empty value with false fails, so a check for false also proves that a completion
  // ran. The value stays until the next completion; use calls to tell a fresh answer from an old
  // one.
  std::optional<bool> last;
  int calls = 0;
  // The returned function points at this object, which must stay in place until the completion has
  // run.
  GameServices::Completion callback() {
    return [this](bool ok) {
      last = ok;
      ++calls;
    };
  }
};

void signIn(GameServices& services) {
  services.initialise();
  services.activate();
  services.authenticate(nullptr);
  // A failed ASSERT leaves only this helper; the calling test is marked as failed but carries on.
  ASSERT_TRUE(services.isSignedIn());
}

class GameServicesTest : public ::testing::Test {
 protected:
  // Declared first so that it is in place before the services are built and goes after them.
  QuietLog quiet;
  GameServices services;
  Answer answer;
};

}  // namespace

TEST_F(GameServicesTest, ASecondInitialiseDoesNotInitialiseAgain) {
  EXPECT_TRUE(services.initialise(GameServicesConfig{}));
  // Even a default configuration counts as the first initialise, and a later call returns false
  // without raising the count.
  EXPECT_FALSE(services.initialise(GameServicesConfig{}));
  EXPECT_FALSE(services.initialise());
  EXPECT_EQ(services.initialiseCount(), 1);
}

TEST_F(GameServicesTest, SignInNeedsInitialiseThenActivate) {
  services.authenticate(answer.callback());
  EXPECT_EQ(answer.last, false);
  // The early attempt is not remembered: activate() has to be called again after initialise().
  EXPECT_FALSE(services.activate()) << "activate before initialise";
  services.initialise();
  services.authenticate(answer.callback());
  EXPECT_EQ(answer.last, false) << "initialised but not the active back end";
  EXPECT_TRUE(services.activate());
  services.authenticate(answer.callback());
  EXPECT_EQ(answer.last, true);
  // This is what lets the tests read the answer on the line after the call.
  EXPECT_EQ(answer.calls, 3) << "every completion runs before the call returns";
  EXPECT_TRUE(services.isSignedIn());
}

TEST_F(GameServicesTest, APlayerWhoDeclinesStaysSignedOut) {
  services.initialise();
  services.activate();
  // Initialised and active, so the refusal is the only thing left that can make sign-in fail.
  services.setSignInRefused(true);
  services.authenticate(answer.callback());
  EXPECT_EQ(answer.last, false);
  EXPECT_FALSE(services.isSignedIn());
}

TEST_F(GameServicesTest, SignedOutReportsAndPanelsAreIgnored) {
  // A signed-out report is answered with false and not left without an answer, so a caller waiting
  // on the completion can go on.
  services.reportProgress("first_win", 100, answer.callback());
  EXPECT_EQ(answer.last, false);
  services.reportScore(500, "high_scores", answer.callback());
  EXPECT_EQ(answer.last, false);
  EXPECT_FALSE(services.showAchievementsUI());
  EXPECT_FALSE(services.showLeaderboardUI());
  EXPECT_EQ(services.openPanel(), GameServicesPanel::None);
  EXPECT_FALSE(services.achievement("first_win"));
  EXPECT_TRUE(services.postedScores("high_scores").empty());
  services.reportProgress("first_win", 100, nullptr);  // an empty completion is fine
}

TEST_F(GameServicesTest, ProgressKeepsTheHighestAndUnlocksAtOneHundred) {
  signIn(services);
  struct Step {
    double reported;
    bool succeeds;
    double stored;
    bool unlocked;
  };
  // The steps share one achievement and each builds on the one before, so their order matters.
  // After 30, a report of 10 succeeds but leaves 30; 99.5 does not unlock; 250 and infinity are
  // both held at 100. NaN is the one value refused, and it leaves 99.5 as it was.
  const Step steps[] = {
      {30, true, 30, false},
      {10, true, 30, false},  // lower reports never lower it
      {-5, true, 30, false},
      {99.5, true, 99.5, false},
      {std::nan(""), false, 99.5, false},
      {100, true, 100, true},
      {40, true, 100, true},  // unlocked for good
      {250, true, 100, true},
      {std::numeric_limits<double>::infinity(), true, 100, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "reported " << step.reported);
    services.reportProgress("marathon", step.reported, answer.callback());
    EXPECT_EQ(answer.last, step.succeeds);
    std::optional<AchievementRecord> kept = services.achievement("marathon");
    // Must hold before the record is read through the optional below. It does even after the NaN
    // step, since the earlier record remains.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->percent, step.stored);
    EXPECT_EQ(kept->unlocked, step.unlocked);
  }
}

TEST_F(GameServicesTest, AnyNonEmptyIdIsAcceptedAndAnEmptyOneRefused) {
  signIn(services);
  // Ids need no declaring beforehand: the first report creates the record, and 250 is cut to 100,
  // which unlocks it.
  services.reportProgress("never_heard_of_it", 250, answer.callback());
  EXPECT_EQ(answer.last, true);
  EXPECT_TRUE(services.achievement("never_heard_of_it")->unlocked);
  services.reportProgress("", 50, answer.callback());
  EXPECT_EQ(answer.last, false);
  services.reportScore(10, "", answer.callback());
  EXPECT_EQ(answer.last, false);
  // The refused id left no record behind, so only the accepted one is counted.
  EXPECT_EQ(services.achievements().size(), 1u);
}

TEST_F(GameServicesTest, EveryScoreIsKeptAndTheBoardShowsTheBestAmongRivals) {
  signIn(services);
  services.setPlayerName("Rita");
  for (int64_t score : {3000, 7200, 1500}) {
    services.reportScore(score, "high_scores", answer.callback());
    EXPECT_EQ(answer.last, true);
  }
  // Far above everything on the other board, so it would show up at once if scores leaked between
  // boards.
  services.reportScore(99999, "other_board", nullptr);

  // Posting order, not sorted; the best is picked out separately as 7200.
  EXPECT_EQ(services.postedScores("high_scores"), (std::vector<int64_t>{3000, 7200, 1500}));
  EXPECT_EQ(services.bestScore("high_scores"), 7200);
  std::vector<LeaderboardRow> rows = services.leaderboard("high_scores");
  // Five rivals and one row for the player: three posted scores still make a single row, carrying
  // the best.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], (LeaderboardRow{1, "Marina", 9000, false}));
  // 7200 falls below the leading rival's 9000, so the player is second. Ranks count from 1 while
  // the rows count from 0.
  EXPECT_EQ(rows[1], (LeaderboardRow{2, "Rita", 7200, true}));
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_GE(rows[i - 1].score, rows[i].score);
    EXPECT_EQ(rows[i].rank, static_cast<int>(i + 1));
  }
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.isLocalPlayer; }), 1);
}

TEST_F(GameServicesTest, ABoardWithoutScoresShowsOnlyRivalsAndTiesGoToThePlayer) {
  signIn(services);
  std::vector<LeaderboardRow> empty = services.leaderboard("untouched");
  EXPECT_EQ(std::count_if(empty.begin(), empty.end(), [](const auto& r) { return r.isLocalPlayer; }), 0);
  EXPECT_FALSE(services.bestScore("untouched"));

  // Posting the top rival's own score makes a tie without writing the number here. It relies on
  // the rivals having the same top score on both boards.
  services.reportScore(empty[0].score, "tie", nullptr);
  std::vector<LeaderboardRow> tied = services.leaderboard("tie");
  EXPECT_TRUE(tied[0].isLocalPlayer);
  EXPECT_EQ(tied[1].score, tied[0].score);
}

TEST_F(GameServicesTest, PanelsOpenWithTheirRowsAndClose) {
  signIn(services);
  // Reported in reverse of the order expected below, so the list must be sorted by id and not by
  // arrival.
  services.reportProgress("b_second", 40, nullptr);
  services.reportProgress("a_first", 100, nullptr);
  services.reportScore(100, "weekly", nullptr);
  services.reportScore(200, "all_time", nullptr);

  ASSERT_TRUE(services.showAchievementsUI());
  EXPECT_EQ(services.openPanel(), GameServicesPanel::Achievements);
  std::vector<AchievementRecord> listed = services.achievementRows();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], (AchievementRecord{"a_first", 100, true}));
  EXPECT_EQ(listed[1], (AchievementRecord{"b_second", 40, false}));
  // The row getters follow the open panel: the one that belongs to the other panel returns
  // nothing, even though scores exist.
  EXPECT_TRUE(services.leaderboardTables().empty());

  // Opening a second panel replaces the first; no closePanel() is needed in between.
  ASSERT_TRUE(services.showLeaderboardUI());
  // Without an id the panel shows every board that has scores, sorted by id: "all_time" comes
  // first although "weekly" was posted first.
  std::vector<LeaderboardTable> every = services.leaderboardTables();
  ASSERT_EQ(every.size(), 2u);
  EXPECT_EQ(every[0].leaderboardId, "all_time");
  EXPECT_EQ(every[1].leaderboardId, "weekly");
  EXPECT_TRUE(services.achievementRows().empty());

  ASSERT_TRUE(services.showLeaderboardUI("weekly"));
  // With an id the panel narrows to that board, and its rows equal those leaderboard() gives.
  ASSERT_EQ(services.leaderboardTables().size(), 1u);
  EXPECT_EQ(services.leaderboardTables()[0].rows, services.leaderboard("weekly"));

  services.closePanel();
  EXPECT_EQ(services.openPanel(), GameServicesPanel::None);
  EXPECT_TRUE(services.leaderboardTables().empty());

  services.showAchievementsUI();
  // Signing out also closes the panel, so no records stay on view for a player who has left.
  services.signOut();
  EXPECT_EQ(services.openPanel(), GameServicesPanel::None);
}

namespace {

// Keeps nothing: every write reports failure.
class RefusingStore final : public GameServicesStore {
 public:
  std::vector<AchievementRecord> loadAchievements() override { return {}; }
  std::vector<ScoreRecord> loadScores() override { return {}; }
  // Returning false is how a store tells the client that a record was not kept.
  bool saveAchievement(const AchievementRecord&) override { return false; }
  bool addScore(const ScoreRecord&) override { return false; }
  // Tells what kind of store this is, not whether writes succeed; here it is true while every
  // write fails.
  bool persistent() const override { return true; }
};

}  // namespace

TEST(GameServicesStoreFailureTest, ARecordTheStoreCannotKeepFailsAndIsNotShown) {
  QuietLog quiet;
  GameServices services(std::make_unique<RefusingStore>());
  signIn(services);
  Answer answer;
  services.reportProgress("first_win", 100, answer.callback());
  EXPECT_EQ(answer.last, false);
  // The client shows a record only once the store has accepted it. Otherwise the player would see
  // an unlock that is gone in the next run.
  EXPECT_FALSE(services.achievement("first_win"));
  services.reportScore(10, "high_scores", answer.callback());
  EXPECT_EQ(answer.last, false);
  EXPECT_FALSE(services.bestScore("high_scores"));
}

TEST(GameServicesStoreFailureTest, StartsFromWhatTheStoreHolds) {
  auto store = std::make_unique<MemoryGameServicesStore>();
  // The records go in before the store is handed over: the move gives it to the services and
  // leaves this pointer null.
  store->saveAchievement({"kept", 60, false});
  store->addScore({"board", 42});
  store->addScore({"board", 17});
  GameServices services(std::move(store));
  // No sign-in has happened here: saved records can be read while signed out, though new reports
  // are refused.
  EXPECT_EQ(services.achievement("kept"), (AchievementRecord{"kept", 60, false}));
  EXPECT_EQ(services.postedScores("board"), (std::vector<int64_t>{42, 17}));
  EXPECT_FALSE(services.persistent());
}

TEST(GameServicesAccessTest, ReachedThroughTheCurrentEngineOnlyWhenRegistered) {
  EXPECT_EQ(gameServices(), nullptr);
  Engine engine;
  // An engine alone is not enough; the lookup stays null until the services are registered with
  // it.
  EXPECT_EQ(gameServices(), nullptr);
  GameServices services;
  engine.setService<GameServices>(&services);
  // The same address comes back, so the engine keeps a pointer to the services and not a copy.
  EXPECT_EQ(gameServices(), &services);
}
