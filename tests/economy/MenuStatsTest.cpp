// The menu's read-only displays: balances and box counts, the big reward's
// bar and badge, the collectable-mission badge, the level bar and the best
// time-attack time.
#include <gtest/gtest.h>

#include <string>

#include "economy/MenuStatsScript.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestGame.h"

using namespace ww;
using namespace ww::test;

namespace {

// Writes values to the store and reads back what the menu's texts, fill bars and badges make of
// them. The usual path is a store write, one frame and then a check, because these displays
// refresh on the frame update. The best-time label is the exception: it reads its value on
// activation, so bestTimeAfterActivation switches its object off and on before reading the text.
// Tests with several cases reuse one scene, which also checks that a display goes back when its
// value drops.
class MenuStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.addScene("Menu", R"j({"objects": [
      {"id": "coins", "components": [{"type": "Text"}]}, {"id": "gems", "components": [{"type": "Text"}]},
      {"id": "total", "components": [{"type": "Text"}]}, {"id": "common", "components": [{"type": "Text"}]},
      {"id": "epic", "components": [{"type": "Text"}]}, {"id": "legend", "components": [{"type": "Text"}]},
      {"id": "bar", "components": [{"type": "Image"}]}, {"id": "rewardBadge", "components": [{"type": "Image"}]},
      {"id": "missionBadge", "components": [{"type": "Image"}]},
      {"id": "status", "components": [{"type": "MenuStatsScript", "txtCoins": "@coins", "txtGems": "@gems",
        "txtQtdTotaisBaus": "@total", "txtQtdComum": "@common", "txtQtdEpic": "@epic", "txtQtdLendario": "@legend",
        "slRewardMissions": "@bar", "imgNotificacaoReward": "@rewardBadge",
        "imgNotificMissionAvailableToCollect": "@missionBadge"}]},
      {"id": "level", "components": [{"type": "Text"}]}, {"id": "xpBar", "components": [{"type": "Image"}]},
      {"id": "stats", "components": [{"type": "StatsScript", "txtNivelAtual": "@level", "sliderXP": "@xpBar"}]},
      {"id": "bestTime", "components": [{"type": "Text"}, {"type": "CarregarRecordeTempo", "NomeFase": "FreeMode1"}]}]})j");
    ASSERT_TRUE(t.load("Menu"));
    status = t.find<MenuStatsScript>();
    bestTime = t.object("bestTime");  // kept: lookups by id skip it once hidden
  }
  std::string text(const std::string& id) { return t.object(id)->getComponent<Text>()->text(); }
  float fill(const std::string& id) { return t.object(id)->getComponent<Image>()->fillAmount(); }
  // Goes through the script's fields because a hidden badge cannot be found by id. A name other
  // than rewardBadge selects the mission badge.
  bool shown(const std::string& badge) {
    const Ref<Image>& image = badge == "rewardBadge" ? status->imgNotificacaoReward
                                                     : status->imgNotificMissionAvailableToCollect;
    return image->gameObject().activeSelf();
  }
  // A mission slot is spread over three keys that share its number: slot 2 uses idm2, progressm2
  // and targetm2.
  void setMission(int slot, const std::string& id, int32_t progress, int32_t target) {
    t.store().setString("idm" + std::to_string(slot), id);
    t.store().setInt("progressm" + std::to_string(slot), progress);
    t.store().setInt("targetm" + std::to_string(slot), target);
  }
  std::string bestTimeAfterActivation() {
    bestTime->setActive(false);
    bestTime->setActive(true);
    return bestTime->getComponent<Text>()->text();
  }

  TestGame t;
  MenuStatsScript* status = nullptr;
  GameObject* bestTime = nullptr;
};

}  // namespace

// Nothing is stored beforehand, so this pins what missing keys look like, including a best time of
// 0:00 where no record exists.
TEST_F(MenuStatsTest, FirstRunShowsZeroesAndNoBadges) {
  t.frames(1);
  EXPECT_EQ(text("coins"), ": 0");
  EXPECT_EQ(text("gems"), ": 0");
  for (const char* id : {"total", "common", "epic", "legend"}) EXPECT_EQ(text(id), "0!") << id;
  EXPECT_EQ(fill("bar"), 0.0f);
  EXPECT_FALSE(shown("rewardBadge"));
  EXPECT_FALSE(shown("missionBadge"));
  EXPECT_EQ(text("level"), "LvL. 0");
  EXPECT_EQ(fill("xpBar"), 0.0f);
  EXPECT_EQ(bestTimeAfterActivation(), "0:00");
}

TEST_F(MenuStatsTest, BalancesAndBoxCountsFollowTheStoreWithinTheFrame) {
  // A first frame with an empty store comes before the writes, so values read just once at the
  // start would fail here.
  t.frames(1);
  t.store().setInt("coins", 1234567);
  t.store().setInt("gems", 1500);
  t.store().setInt("numComum", 2);
  t.store().setInt("numLendario", 1);
  t.frames(1);
  EXPECT_EQ(text("coins"), ": 1.234.567");
  EXPECT_EQ(text("gems"), ": 1.500");
  // The total is the sum of the three stocks: 2 common + 0 epic + 1 legendary = 3.
  EXPECT_EQ(text("total"), "3!");
  EXPECT_EQ(text("common"), "2!");
  EXPECT_EQ(text("epic"), "0!");
  EXPECT_EQ(text("legend"), "1!");
  EXPECT_EQ(status->qtdTotal, 3);
}

TEST_F(MenuStatsTest, BigRewardBarAndBadge) {
  struct Case {
    int32_t progress;
    float bar;
    bool badge;
  };
  // The bar is progress over 30 and stops at full: 15 gives 0.5, 45 gives 1. The badge needs the
  // full 30, so 29 keeps it off. The closing 0 checks that a badge already shown is hidden again.
  for (const Case& c : {Case{15, 0.5f, false}, Case{29, 29.0f / 30.0f, false}, Case{30, 1.0f, true},
                        Case{45, 1.0f, true}, Case{0, 0.0f, false}}) {
    t.store().setInt("rewardProgress", c.progress);
    t.frames(1);
    EXPECT_FLOAT_EQ(fill("bar"), c.bar) << c.progress;
    EXPECT_EQ(shown("rewardBadge"), c.badge) << c.progress;
  }
}

TEST_F(MenuStatsTest, MissionBadgeNeedsARunningSlotThatReachedItsTarget) {
  // 9 of 5 would count as reached, but the empty id marks the slot as not running, so the numbers
  // alone must not raise the badge.
  setMission(0, "", 9, 5);  // collected earlier: old progress stays behind
  t.frames(1);
  EXPECT_FALSE(shown("missionBadge"));
  setMission(1, "carro", 4, 5);
  t.frames(1);
  EXPECT_FALSE(shown("missionBadge"));
  setMission(2, "arvore", 5, 5);
  t.frames(1);
  EXPECT_TRUE(shown("missionBadge"));
  // Clearing the id is enough to drop the badge, although progress and target still read 5 of 5.
  t.store().setString("idm2", "");
  t.frames(1);
  EXPECT_FALSE(shown("missionBadge"));
}

TEST_F(MenuStatsTest, LevelLabelAndExperienceBar) {
  struct Case {
    int32_t level;
    int32_t xp;
    float bar;
  };
  // The bar is experience over a target that depends on the level: 250 of 500 at level 0, 999 of
  // 1000 at level 1, 1500 of 3000 at level 3. At level 50 it is full whatever experience is
  // stored, even 0.
  for (const Case& c : {Case{0, 250, 0.5f}, Case{3, 1500, 0.5f}, Case{1, 999, 0.999f}, Case{50, 0, 1.0f},
                        Case{50, 12345, 1.0f}}) {
    t.store().setInt("LVLAtual", c.level);
    t.store().setInt("XPAtual", c.xp);
    t.frames(1);
    EXPECT_EQ(text("level"), "LvL. " + std::to_string(c.level));
    EXPECT_FLOAT_EQ(fill("xpBar"), c.bar) << c.level << " / " << c.xp;
  }
}

TEST_F(MenuStatsTest, BestTimeAsClockTextOnActivationOnly) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // Fractions are cut, not rounded: 125.7 becomes 125, or 2 * 60 + 5, and 59.99 stays at 0:59.
  // Minutes do not roll over into hours, so 3600 reads 60:00.
  for (const Case& c : {Case{125.7f, "2:05"}, Case{59.99f, "0:59"}, Case{3600.0f, "60:00"}}) {
    t.store().setFloat("FreeMode1", c.seconds);
    EXPECT_EQ(bestTimeAfterActivation(), c.shown) << c.seconds;
  }
  t.store().setFloat("FreeMode1", 10.0f);
  // Frames alone must not refresh the label; a reread of the stored 10 seconds would show 0:10.
  t.frames(2);
  EXPECT_EQ(bestTime->getComponent<Text>()->text(), "60:00");
}
