// The skins shop: skin states in both languages, browsing with wrap-around,
// buying and selecting, the not-for-sale price, the result labels and the
// leaderboard post; the tornado display that follows the selection; the
// level gate.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/ScriptCompraSkins.h"
#include "economy/SelecionadorTornadosMenu.h"
#include "economy/UnlockerScript.h"
#include "platform/core/Log.h"
#include "platform/game_services/GameServices.h"
#include "platform/ui/Text.h"
#include "services/PlayGamesScript.h"

using namespace ww;
using namespace ww::test;

namespace {

// The shop tests build one scene in which the shop, a menu display and a match display each have
// their own models, then call the shop component's methods directly. open() loads that scene and
// keeps a pointer to its shop; the label and model helpers read results from the scene, and
// saved() reads them from the store. Keys written before open() are in place when the scene
// starts, while later ones reach it through the next shop call or frame. The store outlives a
// scene load, so a test that opens the shop repeatedly carries its keys along. The display
// fallback and level gate tests build separate games with smaller scenes.
const Color kCanPay{0, 1, 0, 1};
// Both colours must match corTem and corNaoTem in shopScene(). The scene gives three components,
// and the comparison expects an alpha of 1.
const Color kCannotPay{1, 0, 0, 1};

// Every entry starts with a comma so that it can follow an object already in the array, and refs
// receives the matching reference array. For prefix menu and count 2 the ids are menu0 and menu1,
// and refs becomes ["@menu0", "@menu1"]. A count of 0 gives an empty string and [].
std::string objectList(const std::string& prefix, size_t count, std::string& refs) {
  std::string objects;
  refs = "[";
  for (size_t i = 0; i < count; ++i) {
    const std::string id = prefix + std::to_string(i);
    objects += R"(, {"id": ")" + id + R"("})";
    refs += std::string(i ? ", " : "") + "\"@" + id + "\"";
  }
  refs += "]";
  return objects;
}

std::string shopScene(const std::vector<int32_t>& prices) {
  std::string priceList = "[";
  for (size_t i = 0; i < prices.size(); ++i) priceList += (i ? ", " : "") + std::to_string(prices[i]);
  priceList += "]";
  std::string previews, menuModels, matchModels;
  // The calls fill the three reference strings as a side effect, so they must run before the
  // return expression reads them. Each list has one model per price, so an index means the same
  // skin in all of them.
  std::string objects = objectList("preview", prices.size(), previews) + objectList("menu", prices.size(), menuModels) +
                        objectList("match", prices.size(), matchModels);
  // The root object comes first without a comma, which is what lets the generated entries follow
  // it. The match display leaves isMenu out, and neither display gets a price list.
  return R"({"objects": [{"id": "root"})" + objects + R"(,
    {"id": "preco", "components": [{"type": "Text"}]}, {"id": "botao", "components": [{"type": "Text"}]},
    {"id": "recorde", "components": [{"type": "Text"}]}, {"id": "recordeMega", "components": [{"type": "Text"}]},
    {"id": "shop", "components": [{"type": "ScriptCompraSkins", "tornados": )" + previews +
         R"(, "precos": )" + priceList + R"(,
      "txtPreco": "@preco", "txtBtnComprar": "@botao", "txtRecorde": "@recorde", "txtRecordeMegaCity": "@recordeMega",
      "corTem": [0, 1, 0], "corNaoTem": [1, 0, 0]}]},
    {"id": "menuDisplay", "components": [{"type": "SelecionadorTornadosMenu", "isMenu": true, "Tornados": )" +
         menuModels + R"(}]},
    {"id": "matchDisplay", "components": [{"type": "SelecionadorTornadosMenu", "Tornados": )" + matchModels +
         R"(}]}]})";
}

class SkinsShopTest : public ::testing::Test {
 protected:
  // Returns void because the ASSERT macros need it; a failed one leaves only this function. The
  // language is set before the load so that the shop already starts in it.
  void open(const std::vector<int32_t>& prices, const std::string& language = "en") {
    t.game().app().setLanguageOverride(language);
    t.addScene("Shop", shopScene(prices));
    ASSERT_TRUE(t.load("Shop"));
    t.frames(1);
    shop = t.find<ScriptCompraSkins>();
    ASSERT_NE(shop, nullptr);
  }
  // The id must name an active object with a Text, since both lookups are dereferenced directly.
  Text& label(const std::string& id) { return *t.object(id)->getComponent<Text>(); }
  void expectLabels(const std::string& price, const std::string& button, Color colour) {
    EXPECT_EQ(label("preco").text(), price);
    EXPECT_EQ(label("botao").text(), button);
    EXPECT_EQ(label("preco").color(), colour);
    EXPECT_EQ(label("botao").color(), colour);
  }
  // Which models of a list are active; hidden ones are out of reach of lookups by id.
  std::vector<bool> shownModels(const std::string& list) {
    // The list is preview, menu or match. The last two are found through their display object, so
    // menu leads to menuDisplay.
    const std::vector<Ref<GameObject>>& models =
        list == "preview" ? shop->tornados
                          : t.object(list + "Display")->getComponent<SelecionadorTornadosMenu>()->Tornados;
    std::vector<bool> shown;
    for (const Ref<GameObject>& model : models) shown.push_back(model->activeSelf());
    return shown;
  }
  int32_t saved(const std::string& key) { return t.store().getInt(key); }

  TestGame t;
  // Borrowed from the loaded scene, null until the first open() and replaced by each later one.
  ScriptCompraSkins* shop = nullptr;
};

}  // namespace

// No key is written beforehand, so the missing selection counts as skin 0. It shows as in use, not
// with its price of 0.
TEST_F(SkinsShopTest, FirstRunOpensOnTheSelectedStartingSkin) {
  struct Case {
    const char* language;
    const char* price;
    const char* button;
  };
  for (const Case& c : {Case{"en", "Selected", "Using"}, Case{"pt", "Selecionado", "Usando"}}) {
    SCOPED_TRACE(c.language);
    open({0, 500, 1500}, c.language);
    expectLabels(c.price, c.button, kCanPay);
    EXPECT_EQ(shownModels("preview"), (std::vector<bool>{true, false, false}));
  }
}

TEST_F(SkinsShopTest, BrowsingWrapsAroundAndChangesNoKey) {
  open({0, 500, 1500, 2500});
  t.store().setInt("coins", 1000);
  // Taken after the coins are written, so a difference at the end could only come from browsing.
  const auto before = t.store().snapshot();
  // One step back from skin 0 lands on 3, the last of four. Its price of 2500 is more than the
  // 1000 coins, hence the red labels; the 500 of skin 1 further down is covered and shows green.
  // The thousands are split by a dot in English too.
  shop->PreviousButtonPress();
  EXPECT_EQ(shop->idAtual, 3);
  EXPECT_EQ(shownModels("preview"), (std::vector<bool>{false, false, false, true}));
  expectLabels("2.500", "Buy", kCannotPay);
  shop->NextButtonPress();
  EXPECT_EQ(shop->idAtual, 0);
  expectLabels("Selected", "Using", kCanPay);
  shop->NextButtonPress();
  expectLabels("500", "Buy", kCanPay);
  EXPECT_EQ(t.store().snapshot(), before);
}

TEST_F(SkinsShopTest, BuyingAtExactlyThePriceSelectsAndOwnsTheSkin) {
  open({0, 500, 1500});
  // The coins equal the price of skin 2, so the purchase leaves 1500 - 1500 = 0. The labels stay
  // green with no coins left because the skin is now the selected one.
  t.store().setInt("coins", 1500);
  shop->NextButtonPress();
  shop->NextButtonPress();
  shop->Comprar();
  EXPECT_EQ(saved("coins"), 0);
  EXPECT_EQ(saved("idTornado"), 2);
  EXPECT_EQ(saved("own2"), 1);
  expectLabels("Selected", "Using", kCanPay);
  EXPECT_EQ(shownModels("preview"), (std::vector<bool>{false, false, true}));
}

TEST_F(SkinsShopTest, OneCoinShortChangesNothing) {
  open({0, 500, 1500});
  t.store().setInt("coins", 1499);
  shop->NextButtonPress();
  shop->NextButtonPress();
  expectLabels("1.500", "Buy", kCannotPay);
  // Comparing whole snapshots covers the coins, the selection and the ownership keys at once, for
  // buying and for selecting alike.
  const auto before = t.store().snapshot();
  shop->Comprar();
  shop->SelectTornado();
  EXPECT_EQ(t.store().snapshot(), before);
  expectLabels("1.500", "Buy", kCannotPay);
}

TEST_F(SkinsShopTest, OnlyThePriceSixtyNineIsNeverSold) {
  for (int32_t price : {68, 69, 70}) {
    SCOPED_TRACE(price);
    // The store keeps its values between passes, so without this reset the purchase at 68 would
    // leave skin 1 owned and selected for the pass at 69.
    t.store().setInt("coins", 100);
    t.store().setInt("own1", 0);
    t.store().setInt("idTornado", 0);
    open({0, price});
    shop->NextButtonPress();
    // The labels offer 69 like its neighbours, since 100 coins cover it; the refusal comes only in
    // Comprar(). The coins end at 32 for 68, 100 for 69 and 30 for 70.
    expectLabels(std::to_string(price), "Buy", kCanPay);
    shop->Comprar();
    const bool sold = price != 69;
    EXPECT_EQ(saved("coins"), sold ? 100 - price : 100);
    EXPECT_EQ(saved("own1"), sold ? 1 : 0);
    EXPECT_EQ(saved("idTornado"), sold ? 1 : 0);
  }
}

TEST_F(SkinsShopTest, OwnedOrFreeSkinsAreAvailableAndSelectedWithoutCharge) {
  t.store().setInt("own1", 1);
  open({0, 800, 0}, "pt");
  shop->NextButtonPress();
  expectLabels("Disponível", "Escolher", kCanPay);  // owned, with no coins at all
  shop->Comprar();
  EXPECT_EQ(saved("idTornado"), 1);
  EXPECT_EQ(saved("coins"), 0);
  expectLabels("Selecionado", "Usando", kCanPay);

  shop->NextButtonPress();  // free, never bought
  expectLabels("Disponível", "Escolher", kCanPay);
  // Taking a free skin also writes its ownership key, so it counts as owned from then on.
  shop->Comprar();
  EXPECT_EQ(saved("idTornado"), 2);
  EXPECT_EQ(saved("own2"), 1);

  // Two steps back from skin 2 reach skin 0, whose ownership key was never written. Its price of 0
  // is enough for SelectTornado().
  shop->PreviousButtonPress();
  shop->PreviousButtonPress();
  shop->SelectTornado();  // skin 0 is free
  EXPECT_EQ(saved("idTornado"), 0);
}

TEST_F(SkinsShopTest, EnteringStartsFromTheSelectionAndLeavingShowsIt) {
  t.store().setInt("idTornado", 1);
  open({0, 0, 500});
  shop->NextButtonPress();
  ASSERT_EQ(shop->idAtual, 2);
  // Leaving puts the preview back to the saved skin 1 but keeps the browsing index at 2. Only
  // entering again moves the index to the selection.
  shop->SaiuLoja();
  EXPECT_EQ(shownModels("preview"), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(shop->idAtual, 2);
  shop->IniciarLoja();
  EXPECT_EQ(shop->idAtual, 1);
  expectLabels("Selected", "Using", kCanPay);
}

TEST_F(SkinsShopTest, MenuDisplayFollowsTheSelectionByTheNextPhysicsStep) {
  open({0, 0, 0});
  EXPECT_EQ(shownModels("menu"), (std::vector<bool>{true, false, false}));
  shop->NextButtonPress();
  shop->NextButtonPress();
  // Nothing here calls the displays. The menu one has to pick up the new selection from the saved
  // keys by itself.
  shop->Comprar();
  t.seconds(0.04f);  // at least one physics step
  EXPECT_EQ(shownModels("menu"), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(shownModels("match"), (std::vector<bool>{true, false, false}));  // set once, at start
}

// A display shows the selection only when the player may wear it: owned, or
// free in its price list. Anything else shows skin 0, with one warning.
TEST_F(SkinsShopTest, DisplaysFallBackToSkinZeroForAnUnknownOrUnownedSelection) {
  struct Case {
    int32_t selected;
    bool owned;
    int32_t shown;
  };
  // The scene below prices its three skins at 0, 0 and 500. Skin 1 passes because it is free and
  // skin 2 only when owned. Index 3 is one past the last model, so it falls back even though it is
  // owned; -1 and the largest integer test both ends of the range.
  const Case cases[] = {{2, true, 2}, {1, false, 1}, {2, false, 0}, {3, true, 0}, {-1, false, 0},
                        {std::numeric_limits<int32_t>::max(), false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    std::vector<std::string> warnings;
    // Installed before the game exists so that warnings given during the load are counted as well.
    log::setSink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    TestGame game;
    game.store().setInt("idTornado", c.selected);
    if (c.owned) game.store().setInt("own" + std::to_string(c.selected), 1);
    game.addScene("Match", R"({"objects": [{"id": "skin0"}, {"id": "skin1"}, {"id": "skin2"},
      {"id": "tornado", "components": [{"type": "SelecionadorTornadosMenu", "isMenu": true,
        "Tornados": ["@skin0", "@skin1", "@skin2"], "precos": [0, 0, 500]}]}]})");
    ASSERT_TRUE(game.load("Match"));  // shown as the scene comes up, before any frame
    const std::vector<Ref<GameObject>>& models =
        game.object("tornado")->getComponent<SelecionadorTornadosMenu>()->Tornados;
    auto expectShown = [&] {
      for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(models[static_cast<size_t>(i)]->activeSelf(), i == c.shown) << i;
    };
    expectShown();
    game.seconds(0.1f);  // several physics steps of the menu display
    expectShown();
    // The sink refers to this pass's warnings vector, so it is removed before that vector goes
    // away.
    log::setSink(nullptr);
    // The menu display has run several physics steps by now, so a single warning also shows that
    // it is not repeated on each step.
    EXPECT_EQ(warnings.size(), c.shown == c.selected ? 0u : 1u);
  }
}

TEST_F(SkinsShopTest, ResultLabelsFollowTheSavedRecordsEveryFrame) {
  t.store().setFloat("recorde", 87.5f);
  open({0});
  EXPECT_EQ(label("recorde").text(), "87.50%");
  EXPECT_EQ(label("recordeMega").text(), "0.00%");
  t.store().setFloat("recordeMega", 100.0f);
  t.frames(1);
  EXPECT_EQ(label("recordeMega").text(), "100.00%");
}

TEST_F(SkinsShopTest, PostsTheTruncatedBestPercentageWhenItStarts) {
  GameServices* client = t.engine().service<GameServices>();
  ASSERT_NE(client, nullptr);
  // The client is brought up and signed in before the scene loads, so that it is ready when the
  // shop posts.
  ASSERT_TRUE(client->initialise());
  ASSERT_TRUE(client->activate());
  client->authenticate({});
  t.store().setFloat("recorde", 87.9f);
  open({0});
  t.frames(5);
  // 87.9 is cut to 87; rounding would give 88.
  EXPECT_EQ(client->postedScores(GameServicesSettings::leaderboard_highest_city_dfestruction),
            std::vector<int64_t>{87});

  // A damaged record reads as no record at all, which posts 0.
  t.store().setFloat("recorde", std::numeric_limits<float>::infinity());
  // Loads the registered scene again without open(), so the shop pointer is not refreshed; the
  // checks below use only the client and the labels. The client keeps its earlier post, so the new
  // 0 follows the 87.
  ASSERT_TRUE(t.load("Shop"));
  t.frames(5);
  EXPECT_EQ(client->postedScores(GameServicesSettings::leaderboard_highest_city_dfestruction),
            (std::vector<int64_t>{87, 0}));
  EXPECT_EQ(label("recorde").text(), "0.00%");
}

TEST(LevelGate, ShowsTheUnlockedObjectFromTheUnlockingLevelOn) {
  for (int32_t level : {4, 5, 6}) {
    SCOPED_TRACE(level);
    TestGame t;
    t.store().setInt("LVLAtual", level);
    t.store().setFloat("FreeMode1", 65.0f);
    // The locked panel carries a best-time label, which rewrites itself on each activation.
    t.addScene("Gate", R"j({"objects": [
      {"id": "locked", "components": [{"type": "Text"}, {"type": "CarregarRecordeTempo", "NomeFase": "FreeMode1"}]},
      {"id": "unlocked"},
      {"id": "gate", "components": [{"type": "UnlockerScript", "showOnLocked": "@locked",
        "showOnUnlocked": "@unlocked", "LevelToUnlock": 5}]}]})j");
    ASSERT_TRUE(t.load("Gate"));
    GameObject* gate = t.object("gate");
    UnlockerScript* unlocker = gate->getComponent<UnlockerScript>();
    const bool unlocked = level >= 5;
    // The objects are reached through the component's references because the hidden one cannot be
    // looked up by id.
    EXPECT_EQ(unlocker->showOnLocked->activeSelf(), !unlocked);
    EXPECT_EQ(unlocker->showOnUnlocked->activeSelf(), unlocked);
    if (unlocked) continue;
    // Showing an object that is already shown still restarts it.
    t.store().setFloat("FreeMode1", 130.0f);
    // Switching the gate off and on makes it show the locked panel a second time. The label reads
    // 2:10 (130 = 2 * 60 + 10) only if it ran again after the record changed; otherwise it would
    // still hold the time for 65.
    gate->setActive(false);
    gate->setActive(true);
    EXPECT_EQ(unlocker->showOnLocked->getComponent<Text>()->text(), "2:10");
  }
}
