// The time attack: its own countdown, the playing time counted up until
// everything is destroyed, the payout by speed, and the best (lowest) time.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/PontuacaoScript.h"
#include "player_data/SavedKeys.h"

namespace ww::test {
namespace {

// Plays time attacks in scenes where PontuacaoScript runs the match without a GameManagerScript.
// The clock, the running flag and the destroyed count are class-wide values, so the tests read and
// set them directly, while texts and screens are reached through the component of the loaded
// scene. One test plays a match through with the tornado; the others wait for the countdown and
// then force the end at a chosen time.
class TimeAttackTest : public MatchTest {
 protected:
  PontuacaoScript& score() { return component<PontuacaoScript>("score"); }
  // Ends a running time attack at exactly `seconds` of play.
  void finishAt(float seconds) {
    // Both values are set before the frame that notices the end, so call this only once the
    // countdown is over.
    PontuacaoScript::tempoDeGameplay = seconds;
    PontuacaoScript::qtdAtualDestruidos = PontuacaoScript::qtdTotalDestruiveis;
    t.frames(1);
  }
};

TEST_F(TimeAttackTest, RunsFromCountdownToTheLastObject) {
  saved::coins.set(5);
  load(timeAttackScene({destructible("car", 20, 0), destructible("van", 40, 0)}));
  t.frames(1);
  EXPECT_EQ(text("timer").text(), "3!");
  EXPECT_FALSE(PontuacaoScript::isValendo);
  finishCountdown();
  EXPECT_EQ(text("timer").text(), "0");
  EXPECT_EQ(playsOf("countdown_beep"), 4);

  t.seconds(61.5f);
  // The tolerance is a little more than one frame, 1 / 60 s or about 0.017.
  EXPECT_NEAR(PontuacaoScript::tempoDeGameplay, 61.5f, 0.02f);
  EXPECT_EQ(text("timer").text(), "1:01");
  moveTornadoTo(Vec3(20, 0, 0));
  EXPECT_TRUE(PontuacaoScript::isValendo);
  EXPECT_EQ(text("live").text(), "50.00%");
  moveTornadoTo(Vec3(40, 0, 0));
  EXPECT_FALSE(PontuacaoScript::isValendo);
  // The moves above added a few frames to the clock, so the final time is read here instead of
  // assuming 61.5; it must then stay the same for another second.
  const float finished = PontuacaoScript::tempoDeGameplay;
  t.seconds(1);
  EXPECT_EQ(PontuacaoScript::tempoDeGameplay, finished);

  PontuacaoScript& s = score();
  EXPECT_FALSE(s.TelaGamePlay->activeSelf());
  EXPECT_TRUE(s.TelaGameOver->activeSelf());
  EXPECT_FALSE(s.imgDoubleCoin->activeSelf());
  EXPECT_EQ(s.txtMoedasGameOver->text(), ": 100");
  EXPECT_EQ(s.txtPontuacaoGameOver->text(), "1:01");
  // The payout of 100 for a time from 60 to under 120 seconds is added to the 5 coins already
  // saved.
  EXPECT_EQ(saved::coins.get(), 105);
  EXPECT_EQ(saved::recordKey("FreeMode1").get(), finished);
}

TEST_F(TimeAttackTest, PayoutFallsWithTheTime) {
  const struct {
    float seconds;
    int doubleCoins;
    int coins;
    const char* shown;
  } cases[] = {{59.9f, 0, 200, "0:59"}, {59.9f, 1, 400, "0:59"}, {60.0f, 0, 100, "1:00"},
               {119.9f, 1, 200, "1:59"}, {120.0f, 0, 50, "2:00"}};
  for (const auto& c : cases) {
    saved::coins.set(0);
    saved::perkDoubleCoins.set(c.doubleCoins);
    load(timeAttackScene({destructible("car", 20, 0)}));
    finishCountdown();
    // The perk is already used up when play starts, yet the payout still doubles, so the match
    // must remember it from before.
    EXPECT_EQ(saved::perkDoubleCoins.get(), 0);
    finishAt(c.seconds);
    PontuacaoScript& s = score();
    EXPECT_FALSE(PontuacaoScript::isValendo);
    EXPECT_EQ(saved::coins.get(), c.coins) << c.seconds;
    EXPECT_EQ(s.txtMoedasGameOver->text(), ": " + std::to_string(c.coins)) << c.seconds;
    EXPECT_EQ(s.txtPontuacaoGameOver->text(), c.shown) << c.seconds;
    EXPECT_EQ(s.imgDoubleCoin->activeSelf(), c.doubleCoins == 1) << c.seconds;
  }
}

TEST_F(TimeAttackTest, OnlyALowerTimeOrTheFirstOneIsARecord) {
  const struct {
    float stored, played, kept;
    // A stored 0 means no time yet, so any time beats it; equalling the stored 75 is no record.
    bool record;
  } cases[] = {{0, 75, 75, true}, {80, 75, 75, true}, {75, 75, 75, false}, {70, 75, 70, false}};
  for (const auto& c : cases) {
    saved::recordKey("Rapido").set(c.stored);
    load(timeAttackScene({destructible("car", 20, 0)}));
    score().nomeMapa = "Rapido";
    finishCountdown();
    // Without this, the "Registrou: " line of an earlier case would still be found in the cases
    // that set no record.
    logLines.clear();
    finishAt(c.played);
    PontuacaoScript& s = score();
    EXPECT_EQ(saved::recordKey("Rapido").get(), c.kept) << c.stored;
    // The default map's key stays at 0, which shows that the time was saved under nomeMapa.
    EXPECT_EQ(saved::recordKey("FreeMode1").get(), 0.0f);
    EXPECT_EQ(s.txtPontuacaoGameOver->color(), c.record ? s.corRecord : s.corNormal) << c.stored;
    EXPECT_TRUE(logged(LogLevel::Info, "Tempo de: 75")) << c.stored;
    EXPECT_EQ(logged(LogLevel::Info, "Registrou: "), c.record) << c.stored;
    EXPECT_EQ(logged(LogLevel::Info, "NAO CHEGOU"), !c.record) << c.stored;
  }
  EXPECT_EQ(score().corNormal, (Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}));
  EXPECT_EQ(score().corRecord, Color::green());
}

}  // namespace
}  // namespace ww::test
