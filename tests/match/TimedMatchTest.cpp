// The timed match: countdown and tutorial, perks, the clock and its end by
// time or by total destruction, payout, best percentage and its posting,
// and the extra time of a time pick-up.
#include <gtest/gtest.h>

#include "common/TextFormats.h"
#include "match/AtivadorUIPerk.h"
#include "match/GameManagerScript.h"
#include "match/MatchFixture.h"
#include "player_data/SavedKeys.h"

namespace ww::test {
namespace {

// Drives a timed match frame by frame in a scene built by the fixture, then checks what the player
// would see and what is stored: labels, panels, saved coins and records, posted scores. A match
// passes through countdown, running clock and results. The results come when the clock runs out,
// when the last destructible object goes, or when a test calls DarGameOver itself. The running
// flag and the destruction counts are static and the perks, coins and records are saved values, so
// tests write saved values before loading the scene and counts after its first frame.
class TimedMatchTest : public MatchTest {
 protected:
  GameManagerScript& manager() { return component<GameManagerScript>("manager"); }
};

// Frame numbers count from the load at 60 per second. The samples at 90, 150 and 210 lie one
// second apart, each inside the showing of one word, while 58 and 238 fall in the gaps where the
// label is hidden.
TEST_F(TimedMatchTest, CountdownShowsEachWordThenStartsTheClockOnTheNextFrame) {
  load(timedScene());
  Text& timer = text("timer");
  const struct {
    int frame;
    const char* word;  // nullptr: the label is hidden
  } steps[] = {{1, "3!"}, {54, "3!"}, {58, nullptr}, {90, "2!"}, {150, "1!"}, {210, "Go!"}, {238, nullptr}};
  int done = 0;
  for (const auto& step : steps) {
    // The table holds absolute frames, so only the difference is advanced: from 1 to 54 that is 53
    // frames.
    t.frames(step.frame - done);
    done = step.frame;
    EXPECT_FALSE(GameManagerScript::isGaming) << step.frame;
    if (!step.word) {
      EXPECT_FALSE(timer.gameObject().activeSelf()) << step.frame;
      continue;
    }
    EXPECT_TRUE(timer.gameObject().activeSelf()) << step.frame;
    EXPECT_EQ(timer.text(), step.word) << step.frame;
  }
  finishCountdown();
  EXPECT_EQ(timer.text(), "0");
  EXPECT_EQ(manager().timerPartida, 135.0f);  // not yet run down in the frame it started
  EXPECT_LE(t.engine().time().time(), 4.05);
  t.frames(1);
  // One frame takes 135 to about 134.98, and the label drops the fraction: 134 s reads 2:14.
  EXPECT_EQ(timer.text(), "2:14");
  EXPECT_EQ(playsOf("countdown_beep"), 4);
}

TEST_F(TimedMatchTest, TutorialShowsOnTheFirstThreeMatchesAndTheCounterStopsAtFour) {
  // A counter of 0 to 2 shows the tutorial and 3 does not, yet 3 still goes up to 4, where it
  // stays. The row starting at 4 proves that it goes no further.
  const struct {
    int before;
    bool shown;
    int after;
  } cases[] = {{0, true, 1}, {2, true, 3}, {3, false, 4}, {4, false, 4}};
  for (const auto& c : cases) {
    saved::tutorial.set(c.before);
    load(timedScene());
    t.frames(1);
    GameObject* screen = manager().TelaTutorial.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->activeSelf(), c.shown) << c.before;
    // The counter is read only after the countdown, so the test does not fix the moment at which
    // it is written.
    finishCountdown();
    EXPECT_FALSE(screen->activeSelf()) << c.before;
    EXPECT_EQ(saved::tutorial.get(), c.after) << c.before;
  }
}

TEST_F(TimedMatchTest, TimeAndDoubleCoinPerksAreUsedUpOnlyWhenStocked) {
  // With nothing stocked the counters must stay at 0 rather than drop to -1. With one stocked the
  // match gains 30 s (135 to 165) and the coin multiplier becomes 2.
  for (int stocked : {0, 1}) {
    saved::perkTime.set(stocked);
    saved::perkDoubleCoins.set(stocked);
    load(timedScene());
    t.frames(1);
    GameManagerScript& m = manager();
    EXPECT_EQ(saved::perkTime.get(), 0);
    EXPECT_EQ(saved::perkDoubleCoins.get(), 0);
    EXPECT_EQ(m.timerPartida, stocked ? 165.0f : 135.0f);
    EXPECT_EQ(m.multiplicadorMoedas, stocked ? 2 : 1);
    EXPECT_EQ(t.find<AtivadorUIPerk>()->imgPerkTime->activeSelf(), stocked == 1);
  }
  GameManagerScript& m = manager();
  // The scene left by the loop is the stocked one, still in its countdown with the label taken by
  // a word. NiceTimer is therefore called directly to format 165 s as 2:45.
  m.NiceTimer(m.timerPartida);
  EXPECT_EQ(text("timer").text(), "2:45");
}

TEST_F(TimedMatchTest, ClockRunsDownAndTheMatchEndsAtZeroShowingNoNegativeTime) {
  load(timedScene());
  finishCountdown();
  GameManagerScript& m = manager();
  // Setting the clock by hand saves running two minutes of frames. 59.5 also lies just under a
  // minute, which checks the leading 0 of the minutes.
  m.timerPartida = 59.5f;
  t.frames(1);
  EXPECT_EQ(text("timer").text(), "0:59");
  EXPECT_EQ(text("live").text(), "0.00%");  // no destructible objects: 0, never NaN

  // A frame lasts about 0.0167 s, so 0.01 ends near -0.007. The field keeps that negative value
  // while the label stops at 0:00.
  m.timerPartida = 0.01f;  // the last frame takes the clock below zero
  t.frames(1);
  EXPECT_LT(m.timerPartida, 0.0f);
  EXPECT_FALSE(GameManagerScript::isGaming);
  EXPECT_EQ(m.txtTimer->text(), "0:00");
  EXPECT_TRUE(m.TelaGameOver->activeSelf());
  EXPECT_FALSE(m.TelaGamePlay->activeSelf());
  EXPECT_EQ(m.txtPontuacaoGameOver->text(), "0.00%");
  EXPECT_EQ(m.txtMoedasGameOver->text(), ": 0");
  EXPECT_EQ(posted(), std::vector<int64_t>{0});  // a 0 % result equals an empty record

  const float left = m.timerPartida;
  t.seconds(1);
  EXPECT_EQ(m.timerPartida, left);  // over: the clock stands
  EXPECT_EQ(posted().size(), 1u);   // and the results ran once
}

TEST_F(TimedMatchTest, DestroyingTheLastObjectEndsTheMatchInThatFrame) {
  saved::coins.set(10);
  load(timedScene({destructible("car", 20, 0)}));
  finishCountdown();
  GameManagerScript& m = manager();
  object("tornado").transform().setPosition(Vec3(20, 0, 0));
  // The hit may need a few frames to register after the move. The flag is tested before each
  // frame, so the match must still be running right up to the frame that counts the object.
  for (int i = 0; i < 5 && PontuacaoScript::qtdAtualDestruidos == 0; ++i) {
    EXPECT_TRUE(GameManagerScript::isGaming);
    t.frames(1);
  }
  ASSERT_EQ(PontuacaoScript::qtdAtualDestruidos, 1);
  EXPECT_FALSE(GameManagerScript::isGaming);
  // With more than 130 of the 135 s left, the end can only have come from the destruction.
  EXPECT_GT(m.timerPartida, 130.0f);
  EXPECT_TRUE(m.TelaGameOver->activeSelf());
  EXPECT_FALSE(m.imgDoubleCoin->activeSelf());
  EXPECT_EQ(m.txtPontuacaoGameOver->text(), "100.00%");
  EXPECT_EQ(m.txtMoedasGameOver->text(), ": 100");
  EXPECT_EQ(m.imgFillPontos->fillAmount(), 1.0f);
  // 100 % pays 100 coins, added to the 10 already saved.
  EXPECT_EQ(saved::coins.get(), 110);
  EXPECT_EQ(saved::recordCity.get(), 100.0f);
}

TEST_F(TimedMatchTest, DoubleCoinsAndTheMapFactorScaleThePayout) {
  saved::perkDoubleCoins.set(1);
  load(timedScene());
  t.frames(1);
  GameManagerScript& m = manager();
  m.multiplicadorCoinsFase = 1.5f;
  PontuacaoScript::qtdTotalDestruiveis = 7;
  PontuacaoScript::qtdAtualDestruidos = 3;  // 42.857143 %
  m.DarGameOver();
  // The fraction is dropped once, at the end: 42.857 x 2 x 1.5 = 128.57 gives 128. Cutting the
  // doubled value to 85 first would give 127.
  EXPECT_EQ(saved::coins.get(), 128);  // floor(1.5 x (42.857143 x 2))
  EXPECT_EQ(m.txtMoedasGameOver->text(), ": 128");
  EXPECT_TRUE(m.imgDoubleCoin->activeSelf());
  EXPECT_EQ(m.txtPontuacaoGameOver->text(), "42.86%");
}

TEST_F(TimedMatchTest, BestPercentageIsKeptPerMapAndPostedTruncated) {
  const struct {
    float stored;
    int destroyed, total;
    // Compared exactly, so the expected value is worked out in float with the division first.
    float kept;
    std::vector<int64_t> posts;
  } cases[] = {
      {80.0f, 80, 100, 80.0f, {80}},                    // equal: stored and posted again
      {0.0f, 1753, 2000, 1753.0f / 2000.0f * 100.0f, {87}},  // 87.65 % posts 87
      {80.0f, 79, 100, 80.0f, {}},                      // lower: nothing
  };
  for (const auto& c : cases) {
    saved::recordKey("recordeMega").set(c.stored);
    load(timedScene());
    GameServices& client = *t.engine().service<GameServices>();
    // Posts from earlier rows stay in the list, so its length is noted here and only what follows
    // is compared with this row.
    const size_t before = posted().size();
    t.frames(1);
    GameManagerScript& m = manager();
    m.faseMomentoGameOver = "recordeMega";
    PontuacaoScript::qtdTotalDestruiveis = c.total;
    PontuacaoScript::qtdAtualDestruidos = c.destroyed;
    m.DarGameOver();
    EXPECT_EQ(saved::recordKey("recordeMega").get(), c.kept) << c.destroyed;
    // The record went to the key named in faseMomentoGameOver, so the city record must stay
    // untouched.
    EXPECT_EQ(saved::recordCity.get(), 0.0f);
    std::vector<int64_t> now = client.postedScores(GameServicesSettings::leaderboard_highest_city_dfestruction);
    EXPECT_EQ(std::vector<int64_t>(now.begin() + static_cast<long>(before), now.end()), c.posts) << c.destroyed;
  }
}

TEST_F(TimedMatchTest, LiveScoreShowsTheShareOfActiveObjectsDestroyed) {
  std::vector<std::string> objects;
  for (int i = 0; i < 8; ++i) objects.push_back(destructible("d" + std::to_string(i), 20.0f * (i + 1), 0));
  // d8 is not switched off itself but sits under an inactive parent. It must not count, or three
  // hits would show 3 of 9 instead of 3 of 8.
  objects.push_back(R"({"id": "hidden", "active": false, "children": [)" + destructible("d8", 0, 40) + "]}");
  load(timedScene(objects));
  t.frames(1);
  EXPECT_EQ(PontuacaoScript::qtdTotalDestruiveis, 8);
  for (int i = 0; i < 3; ++i) moveTornadoTo(Vec3(20.0f * (i + 1), 0, 0));
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 3);
  EXPECT_EQ(text("live").text(), "37.50%");
  EXPECT_EQ(component<Image>("bar").fillAmount(), 0.375f);
}

TEST_F(TimedMatchTest, TimePickUpDuringTheCountdownStillAddsFifteenSeconds) {
  load(timedScene({R"({"prefab": "timePickUp", "id": "pickUp", "position": [0, 0, 0]})"}));
  t.frames(3);
  EXPECT_FALSE(GameManagerScript::isGaming);
  EXPECT_EQ(t.engine().findWithTag("time"), nullptr);
  EXPECT_EQ(manager().timerPartida, 150.0f);
  EXPECT_NE(t.engine().findByName("TimeFx"), nullptr);
  // The three frames and these 3.05 s stay inside the countdown of about 4 s, so the effect is
  // seen to go before the clock starts.
  t.seconds(3.05f);
  EXPECT_EQ(t.engine().findByName("TimeFx"), nullptr);
  finishCountdown();
  t.frames(1);
  EXPECT_EQ(text("timer").text(), "2:29");
}

TEST_F(TimedMatchTest, ExtraTimeContinuesTheClockInTheExtraColourForItsLength) {
  load(timedScene({R"({"prefab": "timePickUp", "id": "pickUp", "position": [50, 0, 0]})"}));
  finishCountdown();
  GameManagerScript& m = manager();
  Text& timer = text("timer");
  timer.setColor(Color{0.2f, 0.4f, 0.6f, 1});
  // 10 s plus the 15 of the pick-up outlast the 15.1 s waited below, so the match is still running
  // when the colour changes back.
  m.timerPartida = 10.0f;
  moveTornadoTo(Vec3(50, 0, 0));
  EXPECT_GT(m.timerPartida, 24.9f);
  EXPECT_LT(m.timerPartida, 25.0f);
  EXPECT_EQ(timer.text(), "0:24");
  EXPECT_EQ(timer.color(), m.corTempoExtra);
  t.seconds(14.8f);
  EXPECT_EQ(timer.color(), m.corTempoExtra);
  t.seconds(0.3f);
  EXPECT_EQ(timer.color(), (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_TRUE(GameManagerScript::isGaming);
}

TEST_F(TimedMatchTest, OverlappingExtraTimesEachRestoreTheColourTheyFound) {
  load(timedScene());
  finishCountdown();
  GameManagerScript& m = manager();
  Text& timer = text("timer");
  const Color plain{0.2f, 0.4f, 0.6f, 1};
  timer.setColor(plain);
  const float before = m.timerPartida;
  // The first extra time lasts from 0 to 15 s and the second from 5 to 20 s. The checks at 15.1
  // and 20.1 s fall just after each end, and each call puts back the colour it saw when it was
  // made.
  m.AdicionarTempoExtra(15);
  t.seconds(5);
  m.AdicionarTempoExtra(15);  // finds the clock already in the extra colour
  EXPECT_NEAR(m.timerPartida, before + 30.0f - 5.0f, 0.05f);
  t.seconds(10.1f);
  EXPECT_EQ(timer.color(), plain);  // the first one ended
  t.seconds(5);
  EXPECT_EQ(timer.color(), m.corTempoExtra);  // the second put back what it found
}

}  // namespace
}  // namespace ww::test
