// The daily login reward: the day count, the six-day cycle and what each day
// pays, and the panel's texts in both languages.
#include <set>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player_data/SavedKeys.h"
#include "progression/DailyRewardScript.h"
#include "progression/ProgressionTestSupport.h"

using namespace ww;
using namespace ww::test;

namespace {

// Loads a small menu scene with the daily reward component and reads back what it saved and what
// it shows. The fixture sets the saved day count and last login date, loads the scene and runs one
// frame, in which the day is counted and paid. Tests then compare saved keys with the two texts
// and the picture. Saved values outlive a scene load, so a test can log in several times in a row
// by loading again. Each prize list holds one amount, so the draw can't vary unless a test
// replaces the list.
const char* kRewardScene = R"j({"objects": [
  {"id": "panel", "name": "Panel", "active": false},
  {"id": "won", "name": "Won", "components": [{"type": "Text"}]},
  {"id": "days", "name": "Days", "components": [{"type": "Text"}]},
  {"id": "picture", "name": "Picture", "components": [{"type": "Image"}]},
  {"id": "reward", "name": "Reward", "components": [{"type": "DailyRewardScript",
    "sprXP": "xp", "sprTCoins": "tcoins", "sprPerkSpeed": "speed", "sprPerkTime": "time",
    "sprPerkSize": "size", "sprPerkDoubleCoins": "double",
    "corSpeed": "#FF0000", "corTime": "#00FF00", "corSize": "#0000FF", "corDoubleCoins": "#FFFF00",
    "premiosXP": [700], "premiosTCoins": [250],
    "telaDailyReward": "@panel", "txtRewardGanho": "@won", "txtDiasLogados": "@days", "imgReward": "@picture"}]}
]})j";

class RewardTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    t.addScene("Menu", kRewardScene);
  }
  // Starts the scene on a new day that will be day n.
  void startOnDay(int32_t n) {
    // The script adds the new day itself, so the count is saved one short: for day 5 a 4 is stored
    // and the scene then shows "Day 5!".
    saved::daysPlayed.set(n - 1);
    // Any date other than the fixed today makes the next start a new day; without it a second
    // start in one test would be a repeat login and pay nothing.
    saved::lastDay.set("1/1/2000");
    start();
  }
  void start() {
    ASSERT_TRUE(t.load("Menu"));
    t.frames(1);
  }
  std::string won() { return t.object("won")->getComponent<Text>()->text(); }
  std::string days() { return t.object("days")->getComponent<Text>()->text(); }
  Image& picture() { return *t.object("picture")->getComponent<Image>(); }
  bool panelShown() { return t.find<DailyRewardScript>()->telaDailyReward->activeSelf(); }
};

}  // namespace

TEST_F(RewardTest, FirstRunCountsDayOneAndPaysXP) {
  start();
  EXPECT_EQ(saved::daysPlayed.get(), 1);
  EXPECT_EQ(saved::lastDay.get(), "3/3/2025");
  EXPECT_EQ(won(), "XP 700!");
  EXPECT_EQ(days(), "Day 1!");
  // 700 to a new player: 500 leave level 0, 200 stay in level 1.
  EXPECT_EQ(saved::level.get(), 1);
  EXPECT_EQ(saved::xp.get(), 200);
  EXPECT_EQ(picture().sprite(), "xp");
  EXPECT_EQ(picture().color(), Color::white());
  EXPECT_TRUE(panelShown());
}

TEST_F(RewardTest, TheCycleBySixDays) {
  struct Day {
    int32_t n;
    const char* text;
    const char* sprite;
    Color tint;
  };
  // The remainder of n / 6 picks the prize: 1 pays XP, 2 to 5 the four perks, 0 TCoins. So 7 and
  // 13 pay like day 1, and 12 like day 6. The tints are the scene's cor values for perks and white
  // for the rest.
  const Day cycle[] = {
      {2, "Perk Speed!", "speed", Color::red()},        {3, "Perk Time!", "time", Color::green()},
      {4, "Perk Size!", "size", {0, 0, 1, 1}},          {5, "Perk Double Coins!", "double", {1, 1, 0, 1}},
      {6, "TCoins 250!", "tcoins", Color::white()},     {7, "XP 700!", "xp", Color::white()},
      {12, "TCoins 250!", "tcoins", Color::white()},    {13, "XP 700!", "xp", Color::white()},
  };
  for (const Day& d : cycle) {
    startOnDay(d.n);
    EXPECT_EQ(won(), d.text) << d.n;
    EXPECT_EQ(days(), "Day " + std::to_string(d.n) + "!");
    EXPECT_EQ(picture().sprite(), d.sprite) << d.n;
    EXPECT_EQ(picture().color(), d.tint) << d.n;
  }
  EXPECT_EQ(saved::perkSpeed.get(), 1);
  EXPECT_EQ(saved::perkTime.get(), 1);
  EXPECT_EQ(saved::perkSize.get(), 1);
  EXPECT_EQ(saved::perkDoubleCoins.get(), 1);
  // Days 6 and 12 paid 250 each; each perk came up once in the loop.
  EXPECT_EQ(saved::coins.get(), 500);
}

TEST_F(RewardTest, PortugueseTexts) {
  usePortuguese();
  startOnDay(5);
  EXPECT_EQ(won(), "Perk Dobro de Moedas!");
  EXPECT_EQ(days(), "Dia 5!");
  startOnDay(2);
  EXPECT_EQ(won(), "Perk Velocidade!");
}

TEST_F(RewardTest, OnlyDaysWithPlayCountAndTheSameDayPaysOnce) {
  start();  // 3 March
  // A week passes, yet the count goes from 1 to 2: days without a login are not made up for. Day 2
  // pays the speed perk.
  setFixedToday(LocalDate{2025, 3, 10});
  start();
  EXPECT_EQ(saved::daysPlayed.get(), 2);
  EXPECT_EQ(saved::perkSpeed.get(), 1);
  EXPECT_EQ(saved::lastDay.get(), "3/10/2025");

  start();  // again on 10 March
  EXPECT_EQ(saved::daysPlayed.get(), 2);
  EXPECT_EQ(saved::perkSpeed.get(), 1);
  EXPECT_FALSE(panelShown());

  setFixedToday(LocalDate{2025, 3, 9});  // backwards: a new day too
  start();
  EXPECT_EQ(saved::daysPlayed.get(), 3);
}

TEST_F(RewardTest, XPAtTheCapOnlyShowsTheAmount) {
  // 50 is the level cap, so the 700 XP have no level to go to.
  saved::level.set(50);
  saved::xp.set(0);
  start();
  EXPECT_EQ(won(), "XP 700!");
  EXPECT_EQ(saved::level.get(), 50);
  EXPECT_EQ(saved::xp.get(), 0);
}

TEST_F(RewardTest, AmountsAreDrawnFromTheListsOnly) {
  start();
  DailyRewardScript& reward = *t.find<DailyRewardScript>();
  reward.premiosTCoins = {10, 20, 30};
  std::set<std::string> texts;
  // With three amounts drawn evenly, 60 rounds leave one out with a chance of roughly 1 in 10
  // billion, and the fixed seed makes each run draw alike.
  for (int i = 0; i < 60; ++i) {
    // Calling the payment directly skips the date check; a count of 6 keeps each round on the
    // TCoins day.
    saved::daysPlayed.set(6);
    reward.DarRewardPlayer();
    texts.insert(won());
  }
  EXPECT_EQ(texts, (std::set<std::string>{"TCoins 10!", "TCoins 20!", "TCoins 30!"}));

  reward.premiosTCoins.clear();  // a scene without amounts pays nothing
  // Read after the loop's 60 payments, so only the call with the empty list is measured.
  const int32_t coins = saved::coins.get();
  reward.DarRewardPlayer();
  EXPECT_EQ(saved::coins.get(), coins);
}
