// Chests sold for gems: the price label, the purchase at and below the
// price, and the price colour that follows the gem balance frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/BuyChestWithGem.h"
#include "economy/EconomyTestSupport.h"
#include "platform/ui/Text.h"

using namespace ww;
using namespace ww::test;

namespace {

// Presses the buy handler of two gem offers in a loaded scene and compares the saved integers, the
// play log and the price texts with what the balance allows. Each test goes through loadWithGems
// first, which stores the balance, loads the scene, runs one frame and empties the play log. Gems
// and box stock are read back right after the press, while a changed colour is read after one more
// frame, because the label follows the balance on the frame update and not in the press.
class BuyChestWithGemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The common offer names neither price nor stock key, so the tests on it also pin the
    // component's defaults, 150 gems and numComum. The legend offer sets both.
    t.addScene("Shop", R"({"objects": [)" + std::string(kSoundObject) + R"(,
      {"id": "commonPrice", "components": [{"type": "Text"}]},
      {"id": "legendPrice", "components": [{"type": "Text"}]},
      {"id": "common", "components": [{"type": "BuyChestWithGem", "txtGemValue": "@commonPrice",
        "somComprar": "purchase", "somNegativo": "negative"}]},
      {"id": "legend", "components": [{"type": "BuyChestWithGem", "txtGemValue": "@legendPrice",
        "idBau": "numLendario", "valorBau": 1500, "somComprar": "purchase", "somNegativo": "negative"}]}]})");
  }
  void loadWithGems(int32_t gems) {
    t.store().setInt("gems", gems);
    ASSERT_TRUE(t.load("Shop"));
    t.frames(1);
    // Emptied last, so a later comparison of the whole log sees just the clips that the press
    // caused.
    silentAudio(t).clearPlayLog();
  }
  BuyChestWithGem& offer(const std::string& id) { return *t.object(id)->getComponent<BuyChestWithGem>(); }
  Text& price(const std::string& id) { return *t.object(id)->getComponent<Text>(); }
  int32_t saved(const std::string& key) { return t.store().getInt(key); }

  TestGame t;
};

}  // namespace

TEST_F(BuyChestWithGemTest, ShowsThePriceInPlainDigits) {
  loadWithGems(0);
  EXPECT_EQ(price("commonPrice").text(), "150");
  EXPECT_EQ(price("legendPrice").text(), "1500");
}

TEST_F(BuyChestWithGemTest, OneGemShortRefusesWithTheNegativeClip) {
  loadWithGems(149);
  offer("common").CliqueComprar();
  EXPECT_EQ(saved("gems"), 149);
  EXPECT_EQ(saved("numComum"), 0);
  EXPECT_EQ(playedClips(t), std::vector<std::string>{"negative"});
  t.frames(1);
  EXPECT_EQ(price("commonPrice").color(), Color::red());
}

TEST_F(BuyChestWithGemTest, ExactPriceBuysOneBoxAndThePriceTurnsRedNextFrame) {
  loadWithGems(150);
  EXPECT_EQ(price("commonPrice").color(), Color::green());
  offer("common").CliqueComprar();
  EXPECT_EQ(saved("gems"), 0);
  EXPECT_EQ(saved("numComum"), 1);
  EXPECT_EQ(playedClips(t), std::vector<std::string>{"purchase"});
  t.frames(1);
  EXPECT_EQ(price("commonPrice").color(), Color::red());
}

TEST_F(BuyChestWithGemTest, EachOfferUsesItsOwnPriceAndStock) {
  // 1600 covers either price alone but not the 1650 that both cost together, so both labels start
  // green and one legendary purchase leaves 100, too little for either.
  loadWithGems(1600);
  EXPECT_EQ(price("commonPrice").color(), Color::green());
  EXPECT_EQ(price("legendPrice").color(), Color::green());
  offer("legend").CliqueComprar();
  EXPECT_EQ(saved("gems"), 100);
  EXPECT_EQ(saved("numLendario"), 1);
  EXPECT_EQ(saved("numComum"), 0);
  t.frames(1);
  EXPECT_EQ(price("legendPrice").color(), Color::red());
  EXPECT_EQ(price("commonPrice").color(), Color::red());  // 100 < 150
}
