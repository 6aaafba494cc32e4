// The missions board: slot cards drawn from the saved keys, collecting a
// prize, buying a mission for gems, the big reward and its label.
#include <string>

#include <fmt/format.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player_data/SavedKeys.h"
#include "progression/DailyMissionsCollect.h"
#include "progression/DailyMissionsManager.h"
#include "progression/ProgressionTestSupport.h"

using namespace ww;
using namespace ww::test;

namespace {

// The board with every widget, three slots of them, inside a "boardPanel"
// object so that showing the board can be replayed.
std::string boardScene() {
  // Each widget becomes an object of its own in objects, while lists[w] gathers the quoted
  // references to the three widgets of kind w.
  std::string objects;
  std::string lists[10];
  // The position in this array ties everything together: it picks the component in types and the
  // list that fills the matching placeholder of the board. "card" is the image that gets tinted,
  // "crd" the object that is shown or hidden.
  const char* names[10] = {"collect", "skip", "bar", "prize", "card", "text", "prog", "price", "crd", "tomorrow"};
  const char* types[10] = {"Button", "Button", "Image", "Image", "Image", "Text", "Text", "Text", "", ""};
  for (int s = 0; s < 3; ++s) {
    for (int w = 0; w < 10; ++w) {
      const std::string id = fmt::format("{}{}", names[w], s);
      // An empty type gives an object without components, enough for the cards that are only
      // switched on and off. Doubled braces come out of fmt::format as single ones.
      const std::string components = *types[w] ? fmt::format(R"j([{{"type": "{}"}}])j", types[w]) : "[]";
      // The trailing comma is fine because the fixed objects always follow these.
      objects += fmt::format(R"j({{"id": "{}", "name": "{}", "components": {}}},)j", id, id, components);
      // For w = 0 the list grows to "@collect0", "@collect1", "@collect2"; the separator is left
      // out only for slot 0.
      lists[w] += (s ? ", \"@" : "\"@") + id + "\"";
    }
  }
  // The ten empty placeholders are filled strictly in order, so a new field needs its list at the
  // same place among the arguments.
  const std::string board = fmt::format(
      R"j({{"id": "boardPanel", "name": "Board", "components": [{{"type": "DailyMissionsCollect",
        "imgNotificacao": "@marker", "btnBigReward": "@big", "somNotific": "notify", "somCollectPrize": "coin",
        "somCollectBigPrize": "fanfare", "btnsCollect": [{}], "btnsPressToSkip": [{}], "slMissoes": [{}],
        "imgPremio": [{}], "crdMissao": [{}], "slBigReward": "@bigBar", "txtPorcentBigPrize": "@bigText",
        "txtMissao": [{}], "txtProgressMission": [{}], "txtPrecoPegarMissao": [{}],
        "corSemMissao": "#808080", "corMissaoComum": "#0000FF", "corMissaoEpic": "#FFFF00",
        "corMissaoLendaria": "#FF00FF",
        "crdsMissao": [{}], "crdsVolteAmanha": [{}], "sprCoin": "coin", "sprComumChest": "chest_common",
        "sprEpicChest": "chest_epic"}}]}})j",
      lists[0], lists[1], lists[2], lists[3], lists[4], lists[5], lists[6], lists[7], lists[8], lists[9]);
  // This part is joined on, not formatted, so its braces stay single.
  return R"j({"objects": [)j" + objects + R"j(
    {"id": "marker", "name": "Marker"},
    {"id": "big", "name": "BigReward"},
    {"id": "bigBar", "name": "BigBar", "components": [{"type": "Image"}]},
    {"id": "bigText", "name": "BigText", "components": [{"type": "Text"}]},
    {"id": "mgr", "name": "Missions", "tag": "dailyMission", "components": [{"type": "DailyMissionsManager"}]},
    {"id": "sound", "name": "Sound", "components": [{"type": "AudioSource"}, {"type": "SoundManager"}]},
    )j" + board + "]}";
}

// Writes all six saved keys of a slot. The prize key decides what collecting pays: "coins" adds to
// the coins, the other two used here add boxes.
void setSlot(int s, const std::string& id, int32_t progress, int32_t target, const std::string& prizeKey,
             int32_t amount) {
  saved::missionId(s).set(id);
  saved::missionText(s).set("Destroy " + std::to_string(target) + " things!");
  saved::missionProgress(s).set(progress);
  saved::missionTarget(s).set(target);
  saved::missionPrizeKey(s).set(prizeKey);
  saved::missionPrizeAmount(s).set(amount);
}

// The store is filled first and the board loaded afterwards, so a test can still change single
// keys before calling open(). Checks then compare the widgets with the keys.
class BoardTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    t.addScene("Menu", boardScene());
    saved::lastDayMission.set("3/3/2025");  // today's missions are already drawn
    // The slots cover the three prize kinds: one under way at 10 of 150, one a single step short
    // at 14 of 15, and one not begun.
    setSlot(0, "carro", 10, 150, "numComum", 1);
    setSlot(1, "fonte", 14, 15, "coins", 350);
    setSlot(2, "estadio", 0, 5, "numEpico", 1);
  }
  // Must run before objectOf(), shown() or widget(), which all go through the board pointer set
  // here.
  void open() {
    ASSERT_TRUE(t.load("Menu"));
    board = t.find<DailyMissionsCollect>();
    ASSERT_NE(board, nullptr);
  }
  // Widgets are reached through the board's own references: hidden objects
  // cannot be looked up by id.
  GameObject& objectOf(const std::string& id) {
    // Splits an id into its kind and its one-digit slot: "collect1" becomes "collect" and 1. For
    // ids without a digit both parts are meaningless, which is why those are matched whole before
    // s is used as an index.
    const std::string name = id.substr(0, id.size() - 1);
    const size_t s = static_cast<size_t>(id.back() - '0');
    if (id == "marker") return *board->imgNotificacao;
    if (id == "big") return *board->btnBigReward;
    if (id == "bigBar") return board->slBigReward->gameObject();
    if (id == "bigText") return board->txtPorcentBigPrize->gameObject();
    if (name == "collect") return board->btnsCollect[s]->gameObject();
    if (name == "skip") return board->btnsPressToSkip[s]->gameObject();
    if (name == "crd") return *board->crdsMissao[s];
    if (name == "tomorrow") return *board->crdsVolteAmanha[s];
    // The remaining kinds are not switched off one by one in these tests, so a lookup by id finds
    // them.
    return *t.object(id);
  }
  bool shown(const std::string& id) { return objectOf(id).activeSelf(); }
  template <class T>
  T& widget(const std::string& id) {
    // Dereferences straight away: the object must carry the component asked for, as given in the
    // types array of boardScene().
    return *objectOf(id).getComponent<T>();
  }

  DailyMissionsCollect* board = nullptr;
};

}  // namespace

TEST_F(BoardTest, ShowingTheBoardDrawsEverySlotFromTheSavedKeys) {
  // Clearing the id alone makes a slot free; its text, target and progress stay behind in the
  // store.
  saved::missionId(2).set("");
  saved::gems.set(120);
  open();
  EXPECT_EQ(widget<Text>("text1").text(), "Destroy 15 things!");
  EXPECT_EQ(widget<Text>("prog1").text(), "14 / 15");
  EXPECT_FLOAT_EQ(widget<Image>("bar1").fillAmount(), 14.0f / 15.0f);
  EXPECT_FALSE(shown("collect1"));
  EXPECT_TRUE(shown("crd1"));
  EXPECT_FALSE(shown("tomorrow1"));
  EXPECT_FALSE(shown("skip1"));

  // Prize looks by prize key.
  EXPECT_EQ(widget<Image>("prize0").sprite(), "chest_common");
  // Colours come from the scene's fields: #0000FF for the common box reads as {0, 0, 1, 1}, and
  // the coin prize gets the #FFFF00 one.
  EXPECT_EQ(widget<Image>("card0").color(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(widget<Image>("prize1").sprite(), "coin");
  EXPECT_EQ(widget<Image>("card1").color(), (Color{1, 1, 0, 1}));

  // A free slot: the come-back-tomorrow card and its buy button; 120 gems
  // already read as affordable although the price is 150.
  EXPECT_FALSE(shown("crd2"));
  EXPECT_FALSE(shown("collect2"));
  EXPECT_TRUE(shown("tomorrow2"));
  EXPECT_TRUE(shown("skip2"));
  EXPECT_EQ(widget<Image>("card2").color(), (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
  EXPECT_EQ(widget<Text>("price2").color(), Color::green());

  // Redrawn each time it is shown.
  saved::missionProgress(1).set(15);
  // 99 gems turn the price red where 120 left it green, so the colour changes somewhere between
  // the two.
  saved::gems.set(99);
  saved::missionId(0).set("");
  // Switching the object off and on again replays the showing, and the keys changed above are read
  // anew.
  board->gameObject().setActive(false);
  board->gameObject().setActive(true);
  EXPECT_EQ(widget<Text>("prog1").text(), "15 / 15");
  EXPECT_TRUE(shown("collect1"));
  EXPECT_EQ(widget<Text>("price0").color(), Color::red());
}

TEST_F(BoardTest, CollectingPaysThePrizeFreesTheSlotAndFillsTheBigReward) {
  saved::missionProgress(1).set(15);
  // The coin prize is worth 2 points, so 28 becomes exactly 30, the first value at which the big
  // reward can be taken. The coins go from 40 to 390.
  saved::rewardProgress.set(28);
  saved::coins.set(40);
  open();
  board->ColetarMissao(1);
  EXPECT_EQ(saved::coins.get(), 390);
  EXPECT_EQ(saved::missionId(1).get(), "");
  EXPECT_EQ(saved::missionProgress(1).get(), 15);  // the other keys keep their values
  EXPECT_EQ(saved::rewardProgress.get(), 30);
  EXPECT_EQ(saved::completedMissions.get(), 1);
  EXPECT_EQ(vibrations(), 1);
  EXPECT_EQ(playedClips(), (std::vector<std::string>{"coin"}));
  EXPECT_TRUE(shown("tomorrow1"));
  EXPECT_TRUE(shown("skip1"));
  EXPECT_TRUE(shown("big"));
  EXPECT_EQ(widget<Text>("bigText").text(), "Max!");
  EXPECT_FLOAT_EQ(widget<Image>("bigBar").fillAmount(), 1.0f);

  // Box prizes and their points.
  saved::missionProgress(0).set(150);
  saved::missionProgress(2).set(5);
  board->ColetarMissao(0);
  board->ColetarMissao(2);
  EXPECT_EQ(saved::boxesCommon.get(), 1);
  EXPECT_EQ(saved::boxesEpic.get(), 1);
  // The two boxes bring 8 points together, and the total runs past 30 instead of stopping there.
  EXPECT_EQ(saved::rewardProgress.get(), 38);
  EXPECT_EQ(saved::completedMissions.get(), 3);
}

TEST_F(BoardTest, CollectingAnUnfinishedOrAlreadyCollectedSlotChangesNothing) {
  saved::missionProgress(1).set(15);
  open();
  // The unfinished slot pays nothing: the totals at the end count one mission and one prize of 350
  // coins.
  board->ColetarMissao(0);  // 10 of 150
  board->ColetarMissao(1);
  // The snapshot covers the whole store, so a write to any key by the three calls below would show
  // up.
  const auto afterOneCollect = t.store().snapshot();
  board->ColetarMissao(1);  // free now, its old progress still reaches the target
  // -1 and 3 lie just outside the slots 0 to 2 and must be ignored.
  board->ColetarMissao(-1);
  board->ColetarMissao(3);
  EXPECT_EQ(t.store().snapshot(), afterOneCollect);
  EXPECT_EQ(saved::completedMissions.get(), 1);
  EXPECT_EQ(saved::coins.get(), 350);
}

TEST_F(BoardTest, BigRewardCarriesPointsOverAndNeedsThirty) {
  // 34 points pay for one reward at 30 and leave 4, which the label shows as 4 / 30 = 13.33%.
  saved::rewardProgress.set(34);
  open();
  board->CollectBigReward();
  EXPECT_EQ(saved::boxesLegendary.get(), 1);
  EXPECT_EQ(saved::rewardProgress.get(), 4);
  EXPECT_EQ(widget<Text>("bigText").text(), "13.33%");
  EXPECT_FALSE(shown("big"));
  EXPECT_EQ(playedClips(), (std::vector<std::string>{"fanfare"}));
  // With 4 points left the second call is refused: no further box and no further vibration.
  board->CollectBigReward();
  EXPECT_EQ(saved::boxesLegendary.get(), 1);
  EXPECT_EQ(vibrations(), 1);
}

TEST_F(BoardTest, BigRewardLabel) {
  open();
  // Below 30 the label is points / 30 as a percentage with two decimals, so 29 gives 96.67%. From
  // 30 on it is "Max!", and 45 does not read as 150%.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0.00%"}, {4, "13.33%"}, {10, "33.33%"}, {15, "50.00%"}, {29, "96.67%"}, {30, "Max!"}, {45, "Max!"}};
  for (auto [points, text] : cases) EXPECT_EQ(board->PorcentagemBigPrize(points), text) << points;
}

TEST_F(BoardTest, BuyingAMissionCosts150GemsAndDrawsItAtOnce) {
  saved::missionId(2).set("");
  saved::gems.set(149);
  open();
  // A second is longer than the half-second wait of the daily notification, so the vibrations
  // counted below can only come from buying.
  t.seconds(1.0f);
  board->PedirNovaMissao(2);
  EXPECT_EQ(saved::gems.get(), 149);
  EXPECT_EQ(saved::missionId(2).get(), "");
  EXPECT_EQ(vibrations(), 0);

  // Exactly the price is enough, and the purchase leaves 0 gems.
  saved::gems.set(150);
  board->PedirNovaMissao(2);
  EXPECT_EQ(saved::gems.get(), 0);
  const std::string drawn = saved::missionId(2).get();
  EXPECT_FALSE(drawn.empty());
  // Slots 0 and 1 still hold these two kinds, so a bought mission may not repeat them. The kind
  // slot 2 held before may come up again.
  EXPECT_NE(drawn, "carro");
  EXPECT_NE(drawn, "fonte");
  EXPECT_EQ(vibrations(), 1);
  EXPECT_EQ(playedClips(), (std::vector<std::string>{"notify"}));
  EXPECT_TRUE(shown("crd2"));
  EXPECT_EQ(widget<Text>("prog2").text(), "0 / " + std::to_string(saved::missionTarget(2).get()));
}

TEST_F(BoardTest, BuyingForATakenSlotOrWithoutAManagerKeepsTheGems) {
  // More than the price of 150, so a lack of gems cannot be what stops either purchase.
  saved::gems.set(400);
  open();
  board->PedirNovaMissao(0);
  EXPECT_EQ(saved::gems.get(), 400);
  EXPECT_EQ(saved::missionId(0).get(), "carro");

  saved::missionId(2).set("");
  t.engine().destroy(t.find<DailyMissionsManager>()->gameObject());
  // The frame lets the destruction take effect; the check below confirms that the manager is
  // really gone before the board looks for it.
  t.frames(1);
  ASSERT_EQ(t.find<DailyMissionsManager>(), nullptr);
  board->PedirNovaMissao(2);
  EXPECT_EQ(saved::gems.get(), 400);
  EXPECT_EQ(saved::missionId(2).get(), "");
}

TEST_F(BoardTest, NotificationRestartsTheMarkerAndIsSkippedWithoutOne) {
  open();
  board->AtivarNotificacao();
  EXPECT_TRUE(shown("marker"));
  EXPECT_EQ(vibrations(), 1);
  // Without a marker the call returns before it vibrates, so the count stays at 1.
  board->imgNotificacao.reset();
  board->AtivarNotificacao();
  EXPECT_EQ(vibrations(), 1);
}
