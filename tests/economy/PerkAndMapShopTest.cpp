// Coin offers: perks bought one unit at a time with every offer recoloured
// after a press, and maps unlocked for good when their key holds exactly 1.
#include <gtest/gtest.h>

#include <string>

#include "economy/BuyMapScript.h"
#include "economy/ComprarPerk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestGame.h"

using namespace ww;
using namespace ww::test;

namespace {

// Loads a shop scene with a prepared coin balance, presses an offer's buy handler and compares the
// saved integers with the labels, colours and visibility on show. Coins and earlier purchases are
// stored before the load, because the tests look at the offers straight after it without running a
// frame. The perk tests share one balance among four offers, so they also show how one purchase
// affects the others. The map tests use a single offer whose ownership is one stored integer.
const Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
const Color kRed{1, 0, 0, 1};

// Starts with a comma so that it can follow an earlier entry in the objects list. "Size" with
// price 10 gives the objects stockSize, priceSize and offerSize; the component gets the bare name,
// while its stock is saved under qtdSize.
std::string perkOffer(const std::string& perk, int32_t price) {
  return R"(, {"id": "stock)" + perk + R"(", "components": [{"type": "Text"}]},
    {"id": "price)" + perk + R"(", "components": [{"type": "Text"}]},
    {"id": "offer)" + perk + R"(", "components": [{"type": "ComprarPerk", "txtQtdPerks": "@stock)" + perk +
         R"(", "txtPrecoPerk": "@price)" + perk + R"(", "nomePerk": ")" + perk + R"(", "precoPerk": )" +
         std::to_string(price) + "}]}";
}

class PerkShopTest : public ::testing::Test {
 protected:
  void loadWithCoins(int32_t coins) {
    t.store().setInt("coins", coins);
    // The speed offer keeps the default price and name.
    t.addScene("Perks", R"({"objects": [{"id": "stockSpeed", "components": [{"type": "Text"}]},
      {"id": "priceSpeed", "components": [{"type": "Text"}]},
      {"id": "offerSpeed", "components": [{"type": "ComprarPerk", "txtQtdPerks": "@stockSpeed",
        "txtPrecoPerk": "@priceSpeed"}]})" +
                             perkOffer("Time", 20) + perkOffer("Size", 10) + perkOffer("DoubleCoins", 0) + "]}");
    ASSERT_TRUE(t.load("Perks"));
  }
  Text& text(const std::string& id) { return *t.object(id)->getComponent<Text>(); }
  ComprarPerk& offer(const std::string& perk) { return *t.object("offer" + perk)->getComponent<ComprarPerk>(); }
  int32_t saved(const std::string& key) { return t.store().getInt(key); }

  TestGame t;
};

}  // namespace

TEST_F(PerkShopTest, FirstRunShowsEmptyStocksAndPlainPrices) {
  loadWithCoins(0);
  for (const char* perk : {"Speed", "Time", "Size", "DoubleCoins"}) EXPECT_EQ(text(std::string("stock") + perk).text(), "x0");
  EXPECT_EQ(text("priceSpeed").text(), "15");
  EXPECT_EQ(text("priceTime").text(), "20");
  // With 0 coins a price of 15 is out of reach and red, while the free offer below is already
  // yellow.
  EXPECT_EQ(text("priceSpeed").color(), kRed);
  EXPECT_EQ(text("priceDoubleCoins").color(), kYellow);
}

TEST_F(PerkShopTest, OneCoinShortBuysNothing) {
  loadWithCoins(14);
  offer("Speed").CliqueComprarPerk();
  EXPECT_EQ(saved("coins"), 14);
  EXPECT_EQ(saved("qtdSpeed"), 0);
  EXPECT_EQ(text("stockSpeed").text(), "x0");
  EXPECT_EQ(text("priceSpeed").color(), kRed);
}

TEST_F(PerkShopTest, ExactPriceBuysOneUnitAndRecoloursEveryOffer) {
  // 15 coins cover Speed at 15 and Size at 10, so both start yellow. After the purchase Size has
  // to turn red without having been pressed itself, which shows that one press reaches the other
  // offers.
  loadWithCoins(15);
  ASSERT_EQ(text("priceSpeed").color(), kYellow);
  ASSERT_EQ(text("priceSize").color(), kYellow);
  offer("Speed").CliqueComprarPerk();
  EXPECT_EQ(saved("coins"), 0);
  EXPECT_EQ(saved("qtdSpeed"), 1);
  EXPECT_EQ(text("stockSpeed").text(), "x1");
  for (const char* perk : {"Speed", "Time", "Size"}) EXPECT_EQ(text(std::string("price") + perk).color(), kRed) << perk;
  EXPECT_EQ(text("priceDoubleCoins").color(), kYellow);  // a price of 0 is always affordable
}

TEST_F(PerkShopTest, EachOfferFeedsItsOwnStock) {
  // An existing stock is stored before the load, so the label must start at x3 and the purchase
  // must add to it.
  t.store().setInt("qtdTime", 3);
  loadWithCoins(45);
  EXPECT_EQ(text("stockTime").text(), "x3");
  offer("Time").CliqueComprarPerk();
  offer("Size").CliqueComprarPerk();
  EXPECT_EQ(saved("qtdTime"), 4);
  EXPECT_EQ(saved("qtdSize"), 1);
  EXPECT_EQ(saved("qtdSpeed"), 0);
  // 45 - 20 - 10 = 15: each press takes the price of its own offer.
  EXPECT_EQ(saved("coins"), 15);
  EXPECT_EQ(text("stockTime").text(), "x4");
}

namespace {

class MapShopTest : public ::testing::Test {
 protected:
  // The scene sets neither price nor map key, so the tests rely on the component's defaults, 500
  // coins and MegaCity. Each call adds and loads the scene anew, so a stored value has to be in
  // place before it.
  void load() {
    t.addScene("Maps", R"j({"objects": [{"id": "play", "components": [{"type": "Button"}]},
      {"id": "owned"}, {"id": "locked"}, {"id": "price", "components": [{"type": "Text"}]},
      {"id": "map", "components": [{"type": "BuyMapScript", "btnIrParaMapa": "@play", "unlockedStuff": "@owned",
        "lockedStuff": "@locked", "txtValorMapa": "@price"}]}]})j");
    ASSERT_TRUE(t.load("Maps"));
  }
  // Ownership shows in three places that must agree: the unlocked group is visible, the locked
  // group hidden and the play button usable, or the reverse of all three.
  void expectOwned(bool owned) {
    EXPECT_EQ(map().unlockedStuff->activeSelf(), owned);  // hidden objects are out of reach of lookups by id
    EXPECT_EQ(map().lockedStuff->activeSelf(), !owned);
    EXPECT_EQ(t.object("play")->getComponent<Button>()->interactable(), owned);
  }
  BuyMapScript& map() { return *t.object("map")->getComponent<BuyMapScript>(); }
  int32_t saved(const std::string& key) { return t.store().getInt(key); }

  TestGame t;
};

}  // namespace

TEST_F(MapShopTest, OneCoinShortStaysLockedWithThePrice) {
  t.store().setInt("coins", 499);
  load();
  map().CliqueBotaoCompraMapa();
  EXPECT_EQ(saved("coins"), 499);
  EXPECT_EQ(saved("MegaCity"), 0);
  expectOwned(false);
  EXPECT_EQ(t.object("price")->getComponent<Text>()->text(), "500");
}

TEST_F(MapShopTest, ExactPriceUnlocksTheMap) {
  t.store().setInt("coins", 500);
  load();
  map().CliqueBotaoCompraMapa();
  EXPECT_EQ(saved("coins"), 0);
  EXPECT_EQ(saved("MegaCity"), 1);
  // Checked with no frame in between, so the purchase itself has to refresh the display.
  expectOwned(true);
}

TEST_F(MapShopTest, OnlyExactlyOneCountsAsOwned) {
  // 2 and -1 rule out a test for non-zero, and 2 also one for greater than zero. The scene is
  // loaded again for each value, so ownership is read from the store and not kept from the
  // previous round.
  for (int32_t flag : {0, 2, -1, 1}) {
    SCOPED_TRACE(flag);
    t.store().setInt("MegaCity", flag);
    load();
    expectOwned(flag == 1);
  }
}
