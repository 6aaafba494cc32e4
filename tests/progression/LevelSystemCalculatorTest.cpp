// The results screen's experience award: XP of a match, the texts, the saved
// level after one award, and the bar sequence up to its final texts.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "match/PontuacaoScript.h"
#include "platform/render_model/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player_data/SavedKeys.h"
#include "progression/LevelSystemCalculator.h"
#include "progression/ProgressionTestSupport.h"

using namespace ww;
using namespace ww::test;

namespace {

// Checks how a match result becomes XP, saved levels and an animated bar. The match figures are
// class-wide values, which this helper sets and the fixture zeroes before and after each test so
// that no result leaks into the next. They must be set before the scene loads, because the award
// is paid and saved during the load; the texts and the bar catch up later in a timed sequence.
// Tests therefore check saved values right after the load and the final texts once the sequence
// has run.
void setMatch(int32_t destroyed, int32_t total, float seconds = 0) {
  PontuacaoScript::qtdAtualDestruidos = destroyed;
  PontuacaoScript::qtdTotalDestruiveis = total;
  PontuacaoScript::tempoDeGameplay = seconds;
}

// The results screen, shown (active) as its scene loads.
std::string resultsScene(bool isTimer, float bonus) {
  // Doubled braces are fmt's escape for literal ones; only the two single pairs take values. A
  // bool is written as true or false, which is also valid JSON.
  return fmt::format(R"j({{"objects": [
  {{"id": "won", "name": "Won", "components": [{{"type": "Text"}}]}},
  {{"id": "level", "name": "Level", "components": [{{"type": "Text"}}]}},
  {{"id": "next", "name": "Next", "components": [{{"type": "Text"}}]}},
  {{"id": "barText", "name": "BarText", "active": false, "components": [{{"type": "Text"}}]}},
  {{"id": "bar", "name": "Bar", "components": [{{"type": "Image"}}]}},
  {{"id": "fx", "name": "Fx", "components": [{{"type": "Animator"}}]}},
  {{"id": "results", "name": "Results", "components": [{{"type": "LevelSystemCalculator",
    "txtXPWon": "@won", "txtLevelAtual": "@level", "txtProxLevel": "@next", "txtXPBarra": "@barText",
    "sliderLevel": "@bar", "anim": "@fx", "isTimer": {}, "bonusLevelXP": {}}}]}}
]}})j",
                     isTimer, bonus);
}

class ResultsTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    setMatch(0, 0);
  }
  void TearDown() override {
    setMatch(0, 0);
    ProgressionTest::TearDown();
  }
  // Settings that differ from the scene's defaults apply before the award.
  void showResults(bool isTimer = false, float bonus = 1) {
    // The scene is built here and not in SetUp, since isTimer and the bonus must be in the scene
    // text before the load pays the award.
    t.addScene("Map", resultsScene(isTimer, bonus));
    ASSERT_TRUE(t.load("Map"));
    calc = t.find<LevelSystemCalculator>();
    ASSERT_NE(calc, nullptr);
  }

  // Runs the bar sequence to its end, counting how often "LevelUp" played
  // and noting the fullest the bar got on the way.
  int runSequence() {
    Animator& fx = *t.object("fx")->getComponent<Animator>();
    int levelUps = 0;
    bool was = false;
    // Runs the full 1800 frames, 30 s at 60 a second, even if the sequence ends sooner, so the
    // final texts and bar can be read straight after.
    for (int frame = 0; frame < 60 * 30; ++frame) {
      t.frames(1);
      fullestFill = std::max(fullestFill, barFill());
      const bool now = fx.getBool("LevelUp");
      // The flag may stay on for several frames, so only the change from off to on counts. Two
      // level-ups count as two only if the flag drops between them.
      if (now && !was) ++levelUps;
      was = now;
    }
    return levelUps;
  }
  std::string text(const std::string& id) { return t.object(id)->getComponent<Text>()->text(); }
  std::string barText() { return calc->txtXPBarra->text(); }
  bool barTextShown() { return calc->txtXPBarra->gameObject().activeSelf(); }
  float barFill() { return t.object("bar")->getComponent<Image>()->fillAmount(); }

  LevelSystemCalculator* calc = nullptr;
  // Kept over the whole test and not reset by runSequence, so after a second run it still includes
  // the first.
  float fullestFill = 0;
};

}  // namespace

TEST_F(ResultsTest, MatchXPByPercentageAndByTimeAttackBands) {
  struct Case {
    bool isTimer;
    float bonus;
    int32_t destroyed, total;
    float seconds;
    int32_t xp;
  };
  // A share of the objects earns that share of 1000 times the bonus, with a remainder rounded up:
  // 1 of 3 gives 334. Timed matches pay by band: under 60 s 10000, under 120 s 5000, from 120 s on
  // 1000. There a bonus of 1.2 doubles the band's amount, so 30 s pays 20000.
  const Case cases[] = {
      {false, 1, 4, 8, 0, 500},       {false, 1, 8, 8, 0, 1000},     {false, 1, 0, 8, 0, 0},
      {false, 1, 1, 3, 0, 334},       {false, 1.5f, 4, 8, 0, 750},   {false, 10, 37, 100, 0, 3700},
      {false, 1, 0, 0, 0, 0},         // no destructible objects: nothing to earn
      {true, 1, 0, 0, 59.9f, 10000},  {true, 1, 0, 0, 60, 5000},     {true, 1, 0, 0, 119.9f, 5000},
      {true, 1, 0, 0, 120, 1000},     {true, 1.2f, 0, 0, 30, 20000}, {true, 1.2f, 0, 0, 200, 2000},
  };
  // No scene is needed: CalcularXP works from its two settings and the class-wide match figures.
  LevelSystemCalculator standalone;
  for (const Case& c : cases) {
    standalone.isTimer = c.isTimer;
    standalone.bonusLevelXP = c.bonus;
    setMatch(c.destroyed, c.total, c.seconds);
    EXPECT_EQ(standalone.CalcularXP(), c.xp) << c.destroyed << "/" << c.total << " at " << c.seconds << " s";
  }
}

// Every share that is a whole tenth of a percent earns exactly that many XP,
// and the results screen shows the same percentage the award was paid for.
TEST_F(ResultsTest, ExactSharesEarnExactXPAndShowTheSamePercentage) {
  LevelSystemCalculator standalone;
  PontuacaoScript score;
  int checked = 0;
  for (int32_t total = 1; total <= 400; ++total) {
    for (int32_t destroyed = 0; destroyed <= total; ++destroyed) {
      // Keeps only shares that come to whole XP: 3 of 8 gives 375 and stays, 1 of 3 leaves a
      // remainder and is skipped.
      if (destroyed * 1000 % total != 0) continue;
      const int32_t xp = destroyed * 1000 / total;
      setMatch(destroyed, total);
      ASSERT_EQ(standalone.CalcularXP(), xp) << destroyed << "/" << total;
      // One XP stands for a tenth of a percent, so 375 XP must read "37.50%".
      ASSERT_EQ(score.PontuacaoFinalEmPorcentagem(), fmt::format("{:.2f}%", xp / 10.0)) << destroyed << "/" << total;
      ++checked;
    }
  }
  // Makes sure the filter above did not skip so much that the loop proved little.
  EXPECT_GT(checked, 1000);
  // Shares such as 3/5 and 29/50 have no exact binary value. As remainders round up, a tiny
  // surplus in the arithmetic would pay one XP too many, 581 instead of 580 for 29/50.
  const std::pair<int32_t, int32_t> reported[] = {{3, 5}, {3, 10}, {7, 20}, {1, 8}, {29, 50}};
  for (auto [destroyed, total] : reported) {
    setMatch(destroyed, total);
    EXPECT_EQ(standalone.CalcularXP(), destroyed * 1000 / total) << destroyed << "/" << total;
  }
}

TEST_F(ResultsTest, EarnedXPIsGroupedInThrees) {
  saved::level.set(50);  // at the cap the screen's own award changes nothing
  showResults();
  // Changed after the load, so the 7 and 8 checked below show that CarregarUI reads the saved
  // level when called.
  saved::level.set(7);
  const std::pair<int32_t, const char*> cases[] = {
      {0, "Total: 0XP"}, {950, "Total: 950XP"}, {12500, "Total: 12.500XP"}, {1234567, "Total: 1.234.567XP"}};
  for (auto [xp, shown] : cases) {
    calc->CarregarUI(xp);
    EXPECT_EQ(text("won"), shown);
  }
  EXPECT_EQ(text("level"), "7");
  EXPECT_EQ(text("next"), "8");
}

TEST_F(ResultsTest, NewPlayerAtHalfReachesLevelOne) {
  setMatch(4, 8);
  showResults();
  EXPECT_EQ(text("won"), "Total: 500XP");
  // The saved level is already 1 here; the texts keep the old level until the bar has filled.
  EXPECT_EQ(text("level"), "0");
  EXPECT_EQ(text("next"), "1");
  EXPECT_EQ(saved::level.get(), 1);
  EXPECT_EQ(saved::xp.get(), 0);
  EXPECT_EQ(calc->niveisSubiu, 1);
  EXPECT_EQ(calc->primeiroValorSlider, 0.0f);

  // The bar text appears about 1.5 s in, so at 1.4 s it must still be hidden.
  t.seconds(1.4f);
  EXPECT_FALSE(barTextShown());
  EXPECT_EQ(runSequence(), 1);
  EXPECT_EQ(fullestFill, 1.0f);  // the bar rose from 0 to full before the level-up
  EXPECT_EQ(text("level"), "1");
  EXPECT_EQ(text("next"), "2");
  EXPECT_EQ(barText(), "0 XP / 1000 XP");
  EXPECT_TRUE(barTextShown());
  EXPECT_EQ(barFill(), 0.0f);
}

TEST_F(ResultsTest, OneAwardCrossesTwoLevels) {
  saved::level.set(1);
  saved::xp.set(800);
  setMatch(37, 100);
  showResults(false, 10);  // 3700 XP
  // 200 XP finish level 1, which needs 1000, and 2000 finish level 2; of the 3700 that leaves 1500
  // for level 3, half of its 3000.
  EXPECT_EQ(saved::level.get(), 3);
  EXPECT_EQ(saved::xp.get(), 1500);
  EXPECT_EQ(calc->primeiroValorSlider, 0.8f);  // level 1 stood at 800 of 1000
  EXPECT_EQ(runSequence(), 2);
  EXPECT_EQ(text("level"), "3");
  EXPECT_EQ(text("next"), "4");
  EXPECT_EQ(barText(), "1500 XP / 3000 XP");
  EXPECT_FLOAT_EQ(barFill(), 0.5f);
}

TEST_F(ResultsTest, AnAwardInsideALevelCountsTheBarUp) {
  saved::level.set(2);
  saved::xp.set(500);
  setMatch(4, 8);
  showResults();
  EXPECT_EQ(saved::level.get(), 2);
  EXPECT_EQ(saved::xp.get(), 1000);
  // Level 2 needs 2000, so 500 saved XP start the bar at a quarter.
  EXPECT_EQ(calc->primeiroValorSlider, 0.25f);
  EXPECT_EQ(runSequence(), 0);
  EXPECT_EQ(barText(), "1000 XP / 2000 XP");
  // Ends at (1000 / 2000) x (1 - 0.25) + 0.9 x 0.25.
  EXPECT_NEAR(barFill(), 0.5f * 0.75f + 0.225f, 1e-4);
}

TEST_F(ResultsTest, ReachingTheCapLosesTheRestAndShowsMax) {
  saved::level.set(49);
  saved::xp.set(48000);
  // 30 s lies in the best band and pays 10000. Level 49 needs 49000 and has 48000, so 1000 reach
  // the cap and 9000 are dropped.
  setMatch(0, 0, 30);
  showResults(true);  // 10000 XP
  EXPECT_EQ(saved::level.get(), 50);
  EXPECT_EQ(saved::xp.get(), 0);
  // Checks just before and just after the 1.5 s mark, where the texts and the full bar appear
  // together.
  t.seconds(1.45f);
  EXPECT_FALSE(barTextShown());
  t.seconds(0.1f);
  EXPECT_EQ(text("level"), "50");
  EXPECT_EQ(text("next"), "Max!");
  EXPECT_EQ(barText(), "Max!");
  EXPECT_TRUE(barTextShown());
  EXPECT_EQ(barFill(), 1.0f);
  // At the cap there is nothing left to animate, so the sequence must have ended by now.
  EXPECT_EQ(t.engine().runningSequenceCount(), 0u);
}

TEST_F(ResultsTest, AtTheCapNothingIsSavedAndNoSequenceRuns) {
  saved::level.set(50);
  saved::xp.set(0);
  setMatch(8, 8);
  showResults();
  EXPECT_EQ(saved::level.get(), 50);
  EXPECT_EQ(saved::xp.get(), 0);
  EXPECT_EQ(text("level"), "50");
  // Read straight after the load: a player already at the cap gets the final texts at once,
  // without the 1.5 s wait.
  EXPECT_EQ(text("next"), "Max!");
  EXPECT_EQ(barText(), "Max!");
  EXPECT_TRUE(barTextShown());
  EXPECT_EQ(barFill(), 1.0f);
  EXPECT_EQ(t.engine().runningSequenceCount(), 0u);
}

TEST_F(ResultsTest, ARewardedVideoPaysTheSameAwardAgain) {
  setMatch(4, 8);
  showResults();
  // Lets the first award's sequence finish, so that the second one's texts are not mixed with it.
  runSequence();
  calc->RewardXP();
  EXPECT_EQ(text("won"), "Total: 500XP");
  EXPECT_EQ(saved::level.get(), 1);
  // The first 500 finished level 0; the second 500 fall into level 1, which needs 1000, so no
  // level is gained.
  EXPECT_EQ(saved::xp.get(), 500);
  EXPECT_EQ(calc->niveisSubiu, 0);
  EXPECT_EQ(calc->primeiroValorSlider, 0.0f);  // kept from the first award
  runSequence();
  EXPECT_EQ(barText(), "500 XP / 1000 XP");
}

TEST_F(ResultsTest, ZeroXPAsTheFirstAwardCountsUpTheCurrentLevel) {
  saved::level.set(1);
  saved::xp.set(400);
  setMatch(0, 8);
  showResults();
  EXPECT_EQ(text("won"), "Total: 0XP");
  EXPECT_EQ(saved::xp.get(), 400);
  // An award of nothing leaves the start value at -1, not at the 0.4 where the bar stands; the bar
  // must still end at 400 / 1000.
  EXPECT_EQ(calc->primeiroValorSlider, -1.0f);
  runSequence();
  EXPECT_EQ(barText(), "400 XP / 1000 XP");
  EXPECT_NEAR(barFill(), 0.4f, 1e-4);
}
