// Loot boxes: prize tables and their odds, the draw order on the shared
// generator and the kind boundaries, stock refusal, crediting of every prize
// and the cards, and which chest display is left showing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/LootBoxManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace ww;
using namespace ww::test;

namespace {

// Checks prizes by predicting them: expectedDraws replays the draws on a private generator with
// the same seed as the engine's, indexing the manager's own tables, and the tests compare the
// outcome with what GerarPremio returns or what an opened box credits and displays. The scene is
// assembled as JSON with separate sets of 3, 5 and 9 cards, and the fixture hands out the manager
// found in it. A test must seed the engine's generator directly before the code that draws, or the
// two sequences drift apart.
struct Drawn {
  std::string key;
  int32_t amount = 0;
};

// The prizes a generator seeded with `seed` yields: kind first, then the
// perk's key (perks only), then the amount.
std::vector<Drawn> expectedDraws(uint32_t seed, int count, const LootBoxManager& tables) {
  // A separate generator leaves the engine's one untouched, so predictions can be made before or
  // after seeding it. The order of the range calls below has to match the manager's.
  Random rng(seed);
  std::vector<Drawn> draws;
  for (int i = 0; i < count; ++i) {
    const int32_t kind = rng.range(0, 100);
    // The upper bound of range is exclusive, so the roll runs from 0 to 99: 0 to 80 gives coins
    // (81 values), 81 to 90 a perk (10 values) and 91 to 99 gems (9 values).
    if (kind <= 80) {
      draws.push_back({"coins", tables.refCoins[static_cast<size_t>(rng.range(0, 30))]});
    } else if (kind <= 90) {
      // A perk takes three numbers from the generator where coins and gems take two, so one wrong
      // kind shifts all the prizes after it.
      const std::string key = tables.tipoPerk[static_cast<size_t>(rng.range(0, 4))];
      draws.push_back({key, tables.refPerks[static_cast<size_t>(rng.range(0, 27))]});
    } else {
      draws.push_back({"gems", tables.refGems[static_cast<size_t>(rng.range(0, 18))]});
    }
  }
  return draws;
}

// Tries seeds upward from 1 and returns the lowest that fits. ADD_FAILURE is used because a fatal
// assertion cannot sit in a function that returns a value; the test is marked failed and goes on
// with seed 0.
uint32_t firstSeedWhere(const std::function<bool(uint32_t)>& wanted) {
  for (uint32_t seed = 1; seed < 5'000'000; ++seed)
    if (wanted(seed)) return seed;
  ADD_FAILURE() << "no seed found";
  return 0;
}

// One card per prize slot: a background image, a picture image and an amount label.
std::string cardObjects(const std::string& box, int count) {
  std::string json;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    // Each piece starts with a comma, so the result can be appended behind an existing list entry.
    // Box "c" and index 0 give the ids cbg0, cimg0 and ctxt0.
    json += R"(,{"id": ")" + box + "bg" + n + R"(", "components": [{"type": "Image"}]})";
    json += R"(,{"id": ")" + box + "img" + n + R"(", "components": [{"type": "Image"}]})";
    json += R"(,{"id": ")" + box + "txt" + n + R"(", "components": [{"type": "Text"}]})";
  }
  return json;
}

// Builds the matching reference list: box "c", part "bg" and count 3 give ["@cbg0", "@cbg1",
// "@cbg2"]. The ids must be spelled as in cardObjects, or the manager's fields would point at
// nothing in the scene.
std::string cardRefs(const std::string& box, const std::string& part, int count) {
  std::string json = "[";
  for (int i = 0; i < count; ++i) json += std::string(i ? ", " : "") + "\"@" + box + part + std::to_string(i) + "\"";
  return json + "]";
}

std::string boxScene() {
  // The common display starts hidden while the other two start visible. This uneven start lets the
  // refusal test notice if a display was switched either way.
  std::string json = R"({"objects": [)" + std::string(kSoundObject) +
                     R"(, {"id": "tela"}, {"id": "comum", "active": false}, {"id": "epic"}, {"id": "lend"})" +
                     cardObjects("c", 3) + cardObjects("e", 5) + cardObjects("l", 9);
  json += R"(, {"id": "boxes", "components": [{"type": "LootBoxManager",
      "comumChest": "@comum", "epicChest": "@epic", "legendaryChest": "@lend", "telaAbrirBaus": "@tela",
      "sprCoins": "coin_pic", "sprGems": "gem_pic", "sprSpeedPerk": "speed_pic", "sprTimePerk": "time_pic",
      "sprSizePerk": "size_pic", "sprDoubleCoinPerk": "double_pic",
      "corComum": [1, 1, 0], "corEpic": [0.5, 0, 1], "corLendario": [0, 0.5, 1], "somNegativo": "negative")";
  json += R"(, "bgPremioComum": )" + cardRefs("c", "bg", 3) + R"(, "imgPremioComum": )" + cardRefs("c", "img", 3) +
          R"(, "txtPremioComum": )" + cardRefs("c", "txt", 3);
  json += R"(, "bgsPremiosEpic": )" + cardRefs("e", "bg", 5) + R"(, "imgsPremioEpic": )" + cardRefs("e", "img", 5) +
          R"(, "txtPremiosEpic": )" + cardRefs("e", "txt", 5);
  json += R"(, "bgsPremiosLendarios": )" + cardRefs("l", "bg", 9) +
          R"(, "imgsPremioLendario": )" + cardRefs("l", "img", 9) + R"(, "txtPremiosLendario": )" +
          cardRefs("l", "txt", 9);
  // Closes, in turn, the component, its list, the object, the objects list and the root.
  return json + "}]}]}";
}

// Stored balances that a prize can raise. The size also serves as the number of distinct kinds
// expected in the long draw test, so a new prize key has to be added here and in the picture map,
// whose at() throws for an unknown key.
const std::vector<std::string> kPrizeKeys = {"coins", "gems", "qtdSize", "qtdTime", "qtdSpeed", "qtdDoubleCoins"};
const std::map<std::string, std::string> kPictureOfKey = {
    {"coins", "coin_pic"},   {"gems", "gem_pic"},         {"qtdSize", "size_pic"},
    {"qtdTime", "time_pic"}, {"qtdSpeed", "speed_pic"}, {"qtdDoubleCoins", "double_pic"}};

class LootBoxManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.addScene("Boxes", boxScene());
    ASSERT_TRUE(t.load("Boxes"));
    t.frames(1);
    boxes = t.find<LootBoxManager>();
    ASSERT_NE(boxes, nullptr);
    silentAudio(t).clearPlayLog();
  }

  // Maps a stock key to the handler that uses it, which lets the tests loop over rarities. A key
  // outside these three opens nothing.
  void openBoxFrom(const std::string& stockKey) {
    if (stockKey == "numComum") boxes->AbrirLootBoxComum();
    if (stockKey == "numEpico") boxes->AbrirLootBoxEpica();
    if (stockKey == "numLendario") boxes->AbrirLootBoxLendaria();
  }
  int32_t saved(const std::string& key) { return t.store().getInt(key); }
  std::map<std::string, int32_t> prizeBalances() {
    std::map<std::string, int32_t> balances;
    for (const std::string& key : kPrizeKeys) balances[key] = saved(key);
    return balances;
  }
  // The screen and chest displays may be inactive, which lookups by id skip: go through the manager's fields.
  bool active(const std::string& id) {
    const std::map<std::string, Ref<GameObject>> objects = {{"tela", boxes->telaAbrirBaus},
                                                            {"comum", boxes->comumChest},
                                                            {"epic", boxes->epicChest},
                                                            {"lend", boxes->legendaryChest}};
    // A mistyped id throws here instead of passing as hidden.
    return objects.at(id)->activeSelf();
  }
  std::string cardText(const std::string& box, int i) {
    return t.object(box + "txt" + std::to_string(i))->getComponent<Text>()->text();
  }

  TestGame t;
  LootBoxManager* boxes = nullptr;
};

}  // namespace

TEST_F(LootBoxManagerTest, PrizeTablesCarryTheStatedOdds) {
  // Entries are picked by a uniform index, so the odds of a value are its count over the table
  // size: 10 coins fill 11 of 30 places, 2 gems 8 of 18, a single perk unit 24 of 27.
  auto countsOf = [](const std::vector<int32_t>& table) {
    std::map<int32_t, int> counts;
    for (int32_t v : table) ++counts[v];
    return counts;
  };
  EXPECT_EQ(boxes->refCoins.size(), 30u);
  EXPECT_EQ(countsOf(boxes->refCoins), (std::map<int32_t, int>{{10, 11}, {15, 4}, {20, 5}, {25, 2}, {50, 2}, {75, 1},
                                                              {85, 1}, {95, 1}, {100, 1}, {250, 1}, {500, 1}}));
  EXPECT_EQ(boxes->refGems.size(), 18u);
  EXPECT_EQ(countsOf(boxes->refGems), (std::map<int32_t, int>{{1, 1}, {2, 8}, {3, 5}, {5, 2}, {10, 1}, {15, 1}}));
  EXPECT_EQ(boxes->refPerks.size(), 27u);
  EXPECT_EQ(countsOf(boxes->refPerks), (std::map<int32_t, int>{{1, 24}, {2, 2}, {3, 1}}));
  EXPECT_EQ(boxes->tipoPerk, (std::vector<std::string>{"qtdSize", "qtdTime", "qtdSpeed", "qtdDoubleCoins"}));
  // Order matters too: it decides which entry a drawn index gives.
  EXPECT_EQ(boxes->refCoins.front(), 10);
  EXPECT_EQ(boxes->refCoins[10], 500);
  EXPECT_EQ(boxes->refGems[3], 15);
  EXPECT_EQ(boxes->refPerks[2], 3);
}

TEST_F(LootBoxManagerTest, KindRollBoundaries) {
  struct Case {
    int32_t roll;
    std::string kind;  // "perk" for any perk key
    std::string picture;
    Color colour;
  };
  // Both ends of each band are listed, so the pairs 80/81 and 90/91 catch a comparison that is off
  // by one.
  const Case cases[] = {
      {0, "coins", "coin_pic", boxes->corComum},   {80, "coins", "coin_pic", boxes->corComum},
      {81, "perk", "", boxes->corEpic},            {90, "perk", "", boxes->corEpic},
      {91, "gems", "gem_pic", boxes->corLendario}, {99, "gems", "gem_pic", boxes->corLendario},
  };
  for (const Case& c : cases) {
    // The roll cannot be set directly, so a seed is searched whose first number is the wanted
    // roll. Seeding the engine with it makes GerarPremio start on exactly that roll.
    const uint32_t seed = firstSeedWhere([&](uint32_t s) { return Random(s).range(0, 100) == c.roll; });
    t.engine().random().seed(seed);
    const LootBoxManager::Premio p = boxes->GerarPremio({});
    const Drawn expected = expectedDraws(seed, 1, *boxes)[0];
    EXPECT_EQ(p.idPremio, expected.key) << "roll " << c.roll;
    EXPECT_EQ(p.valorPremio, expected.amount) << "roll " << c.roll;
    EXPECT_EQ(p.corFundo, c.colour) << "roll " << c.roll;
    // Which perk comes out depends on the second number of the found seed, so the picture is
    // looked up from the key that was drawn and not listed in the case.
    if (c.kind == "perk") {
      ASSERT_TRUE(p.idPremio.starts_with("qtd")) << "roll " << c.roll << " gave " << p.idPremio;
      EXPECT_EQ(p.sprPremio, kPictureOfKey.at(p.idPremio));
    } else {
      EXPECT_EQ(p.idPremio, c.kind) << "roll " << c.roll;
      EXPECT_EQ(p.sprPremio, c.picture);
    }
  }
}

TEST_F(LootBoxManagerTest, DrawsKindThenPerkKeyThenAmountAndStaysWithinTheTables) {
  const uint32_t seed = 20240607;
  t.engine().random().seed(seed);
  // A fixed seed keeps the run repeatable. At about one perk in ten rolls, 2000 draws give some
  // 200 perks, enough for all four perk keys to turn up.
  const std::vector<Drawn> expected = expectedDraws(seed, 2000, *boxes);
  std::map<std::string, int32_t> largest;
  LootBoxManager::Premio p;
  p.idPremio = "stale";  // every field is replaced by the draw
  p.valorPremio = -1;
  for (size_t i = 0; i < expected.size(); ++i) {
    // The previous result goes back in as the argument, so a field left over from an earlier draw
    // would show up as a mismatch.
    p = boxes->GerarPremio(p);
    ASSERT_EQ(p.idPremio, expected[i].key) << "draw " << i;
    ASSERT_EQ(p.valorPremio, expected[i].amount) << "draw " << i;
    // Indexing the map creates a missing key with 0, so the first amount for a key replaces it.
    largest[p.idPremio] = std::max(largest[p.idPremio], p.valorPremio);
  }
  ASSERT_EQ(largest.size(), kPrizeKeys.size());  // every prize key occurs
  EXPECT_LE(largest["coins"], 500);
  EXPECT_LE(largest["gems"], 15);
  for (const char* perk : {"qtdSize", "qtdTime", "qtdSpeed", "qtdDoubleCoins"}) EXPECT_LE(largest[perk], 3) << perk;
}

TEST_F(LootBoxManagerTest, EmptyStockPlaysTheNegativeClipAndChangesNothing) {
  struct Case {
    const char* stockKey;
  };
  const Case cases[] = {{"numComum"}, {"numEpico"}, {"numLendario"}};
  // A known coin balance is put in the store, so a refusal that credited or reset coins would
  // change the snapshot.
  t.store().setInt("coins", 7);
  for (const Case& c : cases) {
    silentAudio(t).clearPlayLog();
    // Taken anew for each rarity and compared as a whole, which also covers the opened counters
    // and the other stocks.
    const auto before = t.store().snapshot();
    openBoxFrom(c.stockKey);
    EXPECT_EQ(playedClips(t), std::vector<std::string>{"negative"}) << c.stockKey;
    EXPECT_EQ(t.store().snapshot(), before) << c.stockKey;
    // These four states are the ones the scene started with: a refusal neither closes the opening
    // screen nor switches a chest display.
    EXPECT_TRUE(active("tela"));
    EXPECT_FALSE(active("comum"));
    EXPECT_TRUE(active("epic"));
    EXPECT_TRUE(active("lend"));
    EXPECT_EQ(cardText("c", 0), "");
  }
}

TEST_F(LootBoxManagerTest, EachRarityCreditsItsPrizeCountAndFillsItsCards) {
  struct Case {
    const char* stockKey;
    const char* openedKey;
    int prizes;
    const char* cards;
    const char* shownChest;
  };
  const Case cases[] = {{"numComum", "openCommon", 3, "c", "comum"},
                        {"numEpico", "openEpic", 5, "e", "epic"},
                        {"numLendario", "openLegendary", 9, "l", "lend"}};
  uint32_t seed = 77;
  for (const Case& c : cases) {
    // Opening a box hides this screen, so it is shown again for each case. Without this the check
    // below would pass from the second case on even if the box had left the screen alone.
    boxes->telaAbrirBaus->setActive(true);
    t.store().setInt(c.stockKey, 2);
    // Incremented before use, so the three boxes draw from seeds 78, 79 and 80.
    t.engine().random().seed(++seed);
    const std::vector<Drawn> prizes = expectedDraws(seed, c.prizes, *boxes);
    // Balances carry over from one rarity to the next, so the expectation starts from the current
    // values and not from zero. Adding with += also covers repeated kinds: 10 and 25 coins in one
    // box raise coins by 35.
    std::map<std::string, int32_t> expectedBalances = prizeBalances();
    for (const Drawn& prize : prizes) expectedBalances[prize.key] += prize.amount;

    openBoxFrom(c.stockKey);

    EXPECT_EQ(prizeBalances(), expectedBalances) << c.stockKey;
    EXPECT_EQ(saved(c.stockKey), 1);
    // Each rarity has its own opened counter, so it reads 1 here although other boxes were opened
    // earlier in the loop.
    EXPECT_EQ(saved(c.openedKey), 1);
    EXPECT_FALSE(active("tela"));
    for (const char* chest : {"comum", "epic", "lend"}) EXPECT_EQ(active(chest), std::string(chest) == c.shownChest);
    for (int i = 0; i < c.prizes; ++i) {
      // Table amounts end at 500, so plain digits match the label; the dot in larger numbers is
      // tested on the single card further down.
      EXPECT_EQ(cardText(c.cards, i), std::to_string(prizes[i].amount) + "!") << c.cards << i;
      const std::string picture = t.object(c.cards + std::string("img") + std::to_string(i))->getComponent<Image>()->sprite();
      EXPECT_EQ(picture, kPictureOfKey.at(prizes[i].key)) << c.cards << i;
    }
  }
  // The log was last emptied in SetUp, so this covers all three openings: a box that is in stock
  // makes the manager play nothing.
  EXPECT_TRUE(playedClips(t).empty());
}

TEST_F(LootBoxManagerTest, LastBoxInStockOpensOnceThenRefuses) {
  t.store().setInt("numComum", 1);
  boxes->AbrirLootBoxComum();
  EXPECT_EQ(saved("numComum"), 0);
  EXPECT_EQ(saved("openCommon"), 1);
  EXPECT_TRUE(playedClips(t).empty());

  // Taken after the successful opening, so the second press must leave the stock at 0, not -1, and
  // the opened counter at 1.
  const auto afterFirst = t.store().snapshot();
  boxes->AbrirLootBoxComum();
  EXPECT_EQ(playedClips(t), std::vector<std::string>{"negative"});
  EXPECT_EQ(t.store().snapshot(), afterFirst);
}

TEST_F(LootBoxManagerTest, CommonBoxOfTenAndTwentyFiveCoinsAndTwoGems) {
  // Searches for a seed whose first three prizes are exactly these. By the odds this is about
  // 0.297 * 0.054 * 0.04, or one seed in some 1560, far within the search limit.
  const uint32_t seed = firstSeedWhere([&](uint32_t s) {
    const std::vector<Drawn> d = expectedDraws(s, 3, *boxes);
    return d[0].key == "coins" && d[0].amount == 10 && d[1].key == "coins" && d[1].amount == 25 &&
           d[2].key == "gems" && d[2].amount == 2;
  });
  t.store().setInt("coins", 100);
  t.store().setInt("gems", 4);
  t.store().setInt("numComum", 1);
  // Seeded last, so the opening takes the first numbers of the sequence, the same ones the search
  // looked at.
  t.engine().random().seed(seed);

  boxes->AbrirLootBoxComum();

  // 100 + 10 + 25 = 135 coins, and below 4 + 2 = 6 gems: prizes are added to what was there.
  EXPECT_EQ(saved("coins"), 135);
  EXPECT_EQ(saved("gems"), 6);
  EXPECT_EQ(cardText("c", 0), "10!");
  EXPECT_EQ(cardText("c", 1), "25!");
  EXPECT_EQ(cardText("c", 2), "2!");
  auto image = [&](const std::string& id) { return t.object(id)->getComponent<Image>(); };
  EXPECT_EQ(image("cimg0")->sprite(), "coin_pic");
  EXPECT_EQ(image("cimg2")->sprite(), "gem_pic");
  EXPECT_EQ(image("cbg1")->color(), boxes->corComum);  // colour by prize kind, not by box
  EXPECT_EQ(image("cbg2")->color(), boxes->corLendario);
}

// Runs without the fixture because a prize can fill a card on its own, with no manager in the
// scene.
TEST(LootBoxPrizeCard, AmountIsGroupedAndMissingWidgetsAreSkipped) {
  TestGame t;
  t.addScene("Card", R"j({"objects": [{"id": "bg", "components": [{"type": "Image"}]},
                                      {"id": "txt", "components": [{"type": "Text"}]}]})j");
  ASSERT_TRUE(t.load("Card"));
  // 1500 is larger than any table entry; it is chosen to need a thousands separator.
  LootBoxManager::Premio p{"coins", 1500, Color{0.25f, 0.5f, 0.75f, 1}, "coin_pic"};
  Image* bg = t.object("bg")->getComponent<Image>();
  Text* txt = t.object("txt")->getComponent<Text>();
  // The picture slot is null on purpose: the background and the label beside it must still be
  // filled.
  p.PreencherPremio(bg, nullptr, txt);
  EXPECT_EQ(bg->color(), p.corFundo);
  EXPECT_EQ(txt->text(), "1.500!");
}
