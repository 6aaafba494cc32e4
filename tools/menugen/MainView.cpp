// Main view widgets: the navigation buttons with their badges, the settings
// button and the toast, laid out around the clear middle.
#include "MainView.h"

#include "MapCards.h"
#include "MenuIds.h"
#include "Palette.h"
#include "Widgets.h"

namespace menugen {

namespace {

// Sizes are in units of the canvas's 1280 by 720 reference resolution. Four buttons and three gaps
// make the column 4 * 92 + 3 * 16 = 416 high.
constexpr double kNavWidth = 240;
constexpr double kNavHeight = 92;
constexpr double kNavGap = 16;

}  // namespace

// The overlays are appended after the view's own children, which is what puts them on top. Sort
// order 0 keeps this canvas, overlays included, under the loading cards, whose canvas has 10.
Json MainView::canvas(Json overlays) {
  Json canvas = {{"type", "Canvas"}, {"referenceResolution", SceneJson::vec2(1280, 720)}, {"matchWidthOrHeight", 0.5},
                 {"sortOrder", 0}};
  Json children = Json::array({navigation(), MapCards::column(), settingsButton(), newMissionsToast()});
  for (Json& o : overlays) children.push_back(std::move(o));
  return Widgets::node(MenuIds::mainView, "TelaMain", Json::array({canvas, Place::fill().json()}), children);
}

Json MainView::navigation() {
  Json missions = navButton("btnMissoes", 0, "icon/mission", {"Missões", "Missions"},
                            Json::array({Widgets::select(), Widgets::open(MenuIds::missionsBoard),
                                         SceneJson::call(MenuIds::systems, "DailyMissionsCollect", "PreencherUI")}),
                            missionsExtras());
  Json boxes = navButton("btnBaus", 1, "chest/common", {"Baús", "Boxes"},
                         Json::array({Widgets::select(), Widgets::open(MenuIds::boxScreen)}), boxesExtras());
  // Unlike its neighbours this button opens no overlay: it has the shop start up, then asks the
  // TimeLineManager on the menu object to change view.
  Json shop = navButton("btnLoja", 2, "icon/shop", {"Loja", "Shop"},
                        Json::array({Widgets::select(), SceneJson::call(MenuIds::systems, "ScriptCompraSkins", "IniciarLoja"),
                                     SceneJson::call(MenuIds::menu, "TimeLineManager", "IrParaLoja"),
                                     // the shop's buttons line the bottom edge, where the banner is
                                     SceneJson::call(MenuIds::services, "GoogleAd", "FecharAd")}));
  Json perks = navButton("btnPerks", 3, "perk/speed", {"Perks", "Perks"},
                         Json::array({Widgets::select(), Widgets::open(MenuIds::perkScreen)}));
  // The height counts four rows, and the column is centred on its anchor, so a fifth button needs
  // the 4 and the 3 raised as well as a row number of its own. The toast's position rests on this
  // layout too.
  Json components = Json::array({Place::at(0, 0.5, kNavWidth, 4 * kNavHeight + 3 * kNavGap, 20, 40).json(),
                                 {{"type", "LeanTweanerListAnimator"}, {"tipoAnim", "easeOutBack"}, {"delayOfNextCard", 0.08}}});
  return Widgets::node("navegacao", "Navegacao", components, Json::array({missions, boxes, shop, perks}));
}

// The caption is raised by 10 when the first extra has the id barraBigReward, so missionsExtras
// has to keep its bar at index 0 under that id. The empty test comes first because an empty list
// has no extras[0] to read; an extra without an id counts as "".
Json MainView::navButton(const char* id, int row, const char* sprite, const Words& words, Json onClick, Json extras) {
  // A caption with a bar under it sits higher.
  const double captionY = extras.empty() || extras[0].value("id", "") != "barraBigReward" ? 0 : -10;
  Json children = Json::array({Widgets::icon("", Place::at(0, 0.5, 60, 60, 14, 0), sprite),
                               Widgets::caption("", Place::at(0, 0.5, kNavWidth - 94, 56, 84, captionY), words, 28, true, "middleLeft")});
  for (Json& e : extras) children.push_back(std::move(e));
  // Rows step by 92 + 16 = 108, so rows 0 to 3 start at y = 0, 108, 216 and 324, and the last ends
  // at the column's 416. The id doubles as the object's name.
  return Widgets::button(id, id, Place::at(0.5, 0, kNavWidth, kNavHeight, 0, row * (kNavHeight + kNavGap)),
                         Palette::cardLight, std::move(onClick), children, "card");
}

// The big-reward bar fills under the caption; the gift shows once it can be
// taken, the red dot while a finished mission waits to be collected.
Json MainView::missionsExtras() {
  // The bar starts at x = 84, in line with the caption, and ends at 84 + 104 = 188; the gift
  // starts at 194 and ends at 230, inside the button's 240. The bar's fill, the gift and the dot
  // take their ids from MenuIds because MenuStatsScript refers to them from the systems object.
  return Json::array({
      Widgets::bar("barraBigReward", MenuIds::rewardFill, Place::at(0, 1, 104, 14, 84, -14), Palette::reward, 2),
      Widgets::node(MenuIds::rewardBadge, "PremioPronto",
                    Json::array({Place::at(0, 1, 36, 36, 194, -4).json(), Widgets::image("#FFFFFF", "icon/gift")}),
                    Json::array(), false),
      Widgets::badge(MenuIds::missionBadge, Place::at(1, 0, 36, 36, 8, -8), "!"),
  });
}

// The pill hangs over the button's corner by 10 and 8. Its number is a separate child so that
// MenuStatsScript can be given a plain Text, found by boxTotal.
Json MainView::boxesExtras() {
  return Json::array({Widgets::node("contagemBaus", "ContagemBaus",
                                    Json::array({Place::at(1, 0, 60, 36, 10, -8).json(), Widgets::image(Palette::badge, "pill")}),
                                    Json::array({Widgets::value(MenuIds::boxTotal, Place::fill(), "0!", 24)}))});
}

Json MainView::settingsButton() {
  return Widgets::button("btnConfig", "Configuracoes", Place::at(1, 0, 84, 84, -20, 8), Palette::cardLight,
                         Json::array({Widgets::select(), Widgets::open(MenuIds::settings)}),
                         Json::array({Widgets::icon("", Place::fill(12), "icon/settings")}), "card");
}

// Flashed by the missions board when new missions were drawn; closes itself.
Json MainView::newMissionsToast() {
  // Places the toast beside the Missions button. x is the column's offset, width and a gap: 20 +
  // 240 + 16 = 276. y starts from the column's centre at 40 and goes up to the centre of row 0,
  // 416 / 2 - 92 / 2 = 162. These are plain numbers, so a change to the navigation's size or place
  // has to be carried over here.
  Json components = Json::array({Place::at(0, 0.5, 300, 64, 276, 40 - 162).json(), Widgets::image(Palette::reward, "pill"),
                                 {{"type", "LeanTweanerPopUp"}, {"delayToClosePopUp", 3}}});
  return Widgets::node(MenuIds::newMissionsToast, "NovasMissoes", components,
                       Json::array({Widgets::caption("", Place::fill(6), {"Novas missões!", "New missions!"}, 30, true,
                                                     "middleCenter", "#2A1B00")}),
                       false);
}

}  // namespace menugen
