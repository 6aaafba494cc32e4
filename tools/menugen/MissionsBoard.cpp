// Missions board widgets, and the DailyMissionsCollect settings that name
// them slot by slot.
#include "MissionsBoard.h"

#include "MenuIds.h"
#include "OverlayCard.h"
#include "Palette.h"
#include "Widgets.h"

namespace menugen {

namespace {

// Three slots and two gaps take 3 * 320 + 2 * 18 = 996 units, which is also the width given to the
// big-reward row, and fits the 1040-wide card with 22 left on each side.
constexpr double kSlotWidth = 320;
constexpr double kSlotHeight = 310;
constexpr double kSlotGap = 18;

// The widgets and component() both form their ids here from a base and a slot number, so a base
// renamed in one place must be renamed in the other or the reference finds no widget.
std::string id(const char* base, int n) { return MenuIds::indexed(base, n); }

}  // namespace

// The vertical room is nearly used up: slots run from 96 to 406 on the 530-high card, and the
// reward row, 100 high and 14 above the bottom edge, starts at 416.
Json MissionsBoard::overlay() {
  Json children = Json::array();
  for (int n = 0; n < kSlots; ++n) children.push_back(slot(n));
  children.push_back(bigRewardRow());
  return Widgets::overlay(MenuIds::missionsBoard, "PainelMissoes",
                          OverlayCard::card("cartaoMissoes", 1040, 530, {"Missões diárias", "Daily missions"}, children,
                                            MenuIds::missionsBoard));
}

Json MissionsBoard::slot(int n) {
  // Counts from the middle slot: n = 0, 1, 2 gives x = -338, 0, 338. The "n - 1" centres the row
  // for three slots only, so it has to change together with kSlots.
  const Place place = Place::at(0.5, 0, kSlotWidth, kSlotHeight, (n - 1) * (kSlotWidth + kSlotGap), 96);
  // Both faces are always created, one over the other in the same card, so that switching between
  // them needs no new widgets. The starting colour matches corSemMissao in component().
  return Widgets::node(id("crdMissao", n), id("Missao", n), Json::array({place.json(), Widgets::image("#3A4358FF", "card")}),
                       Json::array({missionFace(n), tomorrowFace(n)}));
}

// Text and progress start as placeholders, and component() hands these widgets to
// DailyMissionsCollect. The progress text has the same rectangle as the bar and comes after it in
// the list, which puts the count over the bar.
Json MissionsBoard::missionFace(int n) {
  // The slot number is passed as the call's argument and has to equal the slot's position in the
  // arrays of component().
  Json collect = Widgets::textButton(id("btnColetar", n), "Coletar", Place::at(0.5, 1, 240, 68, 0, -14), Palette::play,
                                     Json::array({SceneJson::call(MenuIds::systems, "DailyMissionsCollect", "ColetarMissao", n)}),
                                     {"Coletar!", "Collect!"}, 34);
  // Starts inactive so that a fresh board offers nothing to collect. The button is still reachable
  // through btnsCollect.
  collect["active"] = false;
  Json children = Json::array({
      Widgets::value(id("txtMissao", n), Place::at(0.5, 0, 290, 96, 0, 12), "", 28),
      Widgets::node(id("imgPremio", n), "Premio",
                    Json::array({Place::at(0, 0, 72, 72, 24, 108).json(), Widgets::image("#FFFFFF", "icon/coin")})),
      Widgets::caption("", Place::at(0, 0, 190, 72, 108, 108), {"Prêmio da missão", "Mission prize"}, 24, false,
                       "middleLeft", Palette::textSoft),
      Widgets::bar(id("barraMissao", n), id("slMissao", n), Place::at(0.5, 0, 284, 32, 0, 186), Palette::xp),
      Widgets::value(id("txtProgresso", n), Place::at(0.5, 0, 284, 32, 0, 186), "0 / 0", 24),
      collect,
  });
  return Widgets::node(id("crdsMissao", n), "Missao", Json::array({Place::fill().json()}), children);
}

// The counterpart of missionFace(): it fills the same card, and the final false makes it start
// hidden so that the two do not show together.
Json MissionsBoard::tomorrowFace(int n) {
  // The "150" is only the label's first text; the label itself is passed on as
  // txtPrecoPegarMissao.
  Json buy = Widgets::button(id("btnNovaMissao", n), "NovaMissao", Place::at(0.5, 1, 260, 76, 0, -14), Palette::cardLight,
                             Json::array({Widgets::select(),
                                          SceneJson::call(MenuIds::systems, "DailyMissionsCollect", "PedirNovaMissao", n)}),
                             Json::array({Widgets::icon("", Place::at(0, 0.5, 52, 52, 22, 0), "icon/gem"),
                                          Widgets::value(id("txtPrecoMissao", n), Place::at(1, 0.5, 150, 60, -22, 0), "150",
                                                         38, true, "middleRight")}));
  Json children = Json::array({
      Widgets::icon("", Place::at(0.5, 0, 60, 60, 0, 12), "icon/clock", Palette::textSoft),
      Widgets::caption("", Place::at(0.5, 0, 290, 76, 0, 78), {"Volte amanhã para uma nova missão!", "Come back tomorrow for a new mission!"},
                       24),
      Widgets::caption("", Place::at(0.5, 0, 290, 34, 0, 158), {"ou pegue uma agora:", "or get one right now:"}, 24, false,
                       "middleCenter", Palette::textSoft),
      buy,
  });
  return Widgets::node(id("crdsVolteAmanha", n), "VolteAmanha", Json::array({Place::fill().json()}), children, false);
}

// 30 points from collected missions buy a legendary box.
Json MissionsBoard::bigRewardRow() {
  // There is one big reward for the whole board, so this call carries no slot number. Along the
  // 996-wide row the bar ends at 580, the percentage spans 592 to 742 and this button starts at
  // 764, so widening one of them needs room from the others.
  Json claim = Widgets::textButton("btnBigReward", "PegarBigReward", Place::at(1, 0.5, 220, 80, -12, 0), Palette::reward,
                                   Json::array({SceneJson::call(MenuIds::systems, "DailyMissionsCollect", "CollectBigReward")}),
                                   {"Pegar!", "Claim!"}, 34);
  // Starts inactive, like the slots' collect buttons, and is handed to the component as
  // btnBigReward.
  claim["active"] = false;
  Json children = Json::array({
      Widgets::icon("", Place::at(0, 0.5, 76, 76, 12, 0), "chest/legendary", Palette::legendary),
      Widgets::caption("", Place::at(0, 0, 420, 36, 100, 8), {"Baú lendário a cada 30 pontos", "A legendary box every 30 points"},
                       24, false, "middleLeft", Palette::textSoft),
      Widgets::bar("barraBigPrize", "slBigReward", Place::at(0, 1, 480, 32, 100, -14), Palette::reward),
      Widgets::value("txtPorcentBigPrize", Place::at(0, 1, 150, 40, 592, -10), "0.00%", 30, true, "middleLeft"),
      claim,
  });
  return Widgets::panel("premioGrande", "PremioGrande", Place::at(0.5, 1, 996, 100, 0, -14), Palette::cardDark, children);
}

// Only describes the component; the widgets come from overlay(). Both must end up in the same
// scene, since the settings point at the widgets by id.
Json MissionsBoard::component() {
  Json collect = Json::array(), skip = Json::array(), bars = Json::array(), prizes = Json::array(), cards = Json::array(),
       texts = Json::array(), progress = Json::array(), prices = Json::array(), faces = Json::array(),
       tomorrow = Json::array();
  // One pass fills ten parallel arrays, so index n means the same slot in each. Add any new
  // per-slot widget inside this loop to keep that true.
  for (int n = 0; n < kSlots; ++n) {
    collect.push_back(SceneJson::ref(id("btnColetar", n), "Button"));
    skip.push_back(SceneJson::ref(id("btnNovaMissao", n), "Button"));
    // This is the second id given to Widgets::bar, not the bar's own "barraMissao" id.
    bars.push_back(SceneJson::ref(id("slMissao", n), "Image"));
    prizes.push_back(SceneJson::ref(id("imgPremio", n), "Image"));
    cards.push_back(SceneJson::ref(id("crdMissao", n), "Image"));
    texts.push_back(SceneJson::ref(id("txtMissao", n), "Text"));
    progress.push_back(SceneJson::ref(id("txtProgresso", n), "Text"));
    prices.push_back(SceneJson::ref(id("txtPrecoMissao", n), "Text"));
    // The two faces are referenced by id alone, with no component name, because a face is a node
    // with just a layout and is switched as a whole.
    faces.push_back(SceneJson::ref(id("crdsMissao", n)));
    tomorrow.push_back(SceneJson::ref(id("crdsVolteAmanha", n)));
  }
  return {{"type", "DailyMissionsCollect"},
          {"imgNotificacao", SceneJson::ref(MenuIds::newMissionsToast)},
          {"btnBigReward", SceneJson::ref("btnBigReward")},
          {"somNotific", "notify"},
          {"somCollectPrize", "reward"},
          {"somCollectBigPrize", "fanfare"},
          {"btnsCollect", collect},
          {"btnsPressToSkip", skip},
          {"slMissoes", bars},
          {"imgPremio", prizes},
          {"crdMissao", cards},
          {"slBigReward", SceneJson::ref("slBigReward", "Image")},
          {"txtPorcentBigPrize", SceneJson::ref("txtPorcentBigPrize", "Text")},
          {"txtMissao", texts},
          {"txtProgressMission", progress},
          {"txtPrecoPegarMissao", prices},
          {"corTemDinheiro", Palette::affordable},
          {"corNaoTemDinheiro", Palette::unaffordable},
          {"corSemMissao", "#3A4358"},
          {"corMissaoComum", "#2E6B4F"},
          {"corMissaoEpic", "#2F5C94"},
          {"corMissaoLendaria", "#6E3A96"},
          {"crdsMissao", faces},
          {"crdsVolteAmanha", tomorrow},
          {"sprCoin", "icon/coin"},
          {"sprComumChest", "chest/common"},
          {"sprEpicChest", "chest/epic"}};
}

}  // namespace menugen
