// Skins shop view and stage: browse controls, price and action, records,
// and one preview model per skin on the podium.
#include "ShopView.h"

#include "MenuIds.h"
#include "Palette.h"
#include "TornadoModel.h"
#include "Widgets.h"

namespace menugen {

namespace {

// Builds the skins shop as scene data: a canvas of controls and a stage of props and preview
// models, both under one root that starts inactive. The place of a skin in the catalogue ties
// everything together, as previews, lock cards and prices are all numbered by it. The buttons call
// ScriptCompraSkins on the systems object, so the component built last belongs there, outside this
// root, and points back to the previews and labels by id.
Json canvasComponent(int sortOrder) {
  return {{"type", "Canvas"}, {"referenceResolution", SceneJson::vec2(1280, 720)}, {"matchWidthOrHeight", 0.5},
          {"sortOrder", sortOrder}};
}

Json mesh(const std::string& kind, const std::string& color, const std::string& detail = "") {
  Json m = {{"type", "MeshRenderer"}, {"mesh", kind}, {"color", color}};
  // The field is left out when there is no detail, instead of being written as an empty text.
  if (!detail.empty()) m["detail"] = detail;
  return m;
}

// Props get no id, so nothing can refer to them; they are pure scenery.
Json prop(const std::string& name, const std::string& kind, const std::string& color, Json position, Json scale) {
  return {{"name", name}, {"position", std::move(position)}, {"scale", std::move(scale)},
          {"components", Json::array({mesh(kind, color)})}};
}

// Used both for building a preview and for listing it in shopComponent, so the two cannot drift
// apart.
std::string previewId(int index) { return MenuIds::indexed("previewSkin", index); }

}  // namespace

Json ShopView::root() {
  // SceneCheck knows the shop by the name "TelaLoja" in an object's path. Under another name its
  // bottom buttons would be reported as lying under the banner.
  return {{"id", MenuIds::shopView}, {"name", "TelaLoja"}, {"active", false},
          {"children", Json::array({canvas(), stage()})}};
}

Json ShopView::canvas() {
  // The component that runs the shop sits on the systems object, so this is the target of the
  // browse, buy and leave calls.
  const std::string shop = MenuIds::systems;
  // Counted up from the bottom edge, the buy button covers 36 to 132 and the price bar 144 to 198.
  // Price and action labels start empty, because ScriptCompraSkins is given both to write. The
  // back button makes three calls after its cancel: leave the shop, return to the menu, show the
  // banner again; SceneCheck presses it and expects the banner back.
  Json children = Json::array({
      Widgets::caption("", Place::at(0.5, 0, 600, 56, 0, 100), {"Loja de tornados", "Tornado shop"}, 34, false,
                       "middleCenter", Palette::textSoft),
      Widgets::button("btnSkinAnterior", "Anterior", Place::at(0.5, 0.5, 110, 110, -300, 0), Palette::cardLight,
                      Json::array({Widgets::select(), SceneJson::call(shop, "ScriptCompraSkins", "PreviousButtonPress")}),
                      Json::array({Widgets::icon("", Place::fill(18), "icon/left")}), "card"),
      Widgets::button("btnSkinProxima", "Proxima", Place::at(0.5, 0.5, 110, 110, 300, 0), Palette::cardLight,
                      Json::array({Widgets::select(), SceneJson::call(shop, "ScriptCompraSkins", "NextButtonPress")}),
                      Json::array({Widgets::icon("", Place::fill(18), "icon/right")}), "card"),
      Widgets::panel("fundoPreco", "FundoPreco", Place::at(0.5, 1, 420, 54, 0, -144), Palette::cardDark,
                     Json::array({Widgets::value(MenuIds::skinPrice, Place::fill(), "", 36)}), "pill"),
      Widgets::button("btnComprarSkin", "Comprar", Place::at(0.5, 1, 360, 96, 0, -36), Palette::action,
                      Json::array({Widgets::select(), SceneJson::call(shop, "ScriptCompraSkins", "Comprar")}),
                      Json::array({Widgets::value(MenuIds::skinAction, Place::fill(6), "", 40)})),
      records(),
      Widgets::button("btnVoltarLoja", "Voltar", Place::at(0, 1, 220, 96, 24, -24), Palette::cardLight,
                      Json::array({Widgets::cancel(), SceneJson::call(shop, "ScriptCompraSkins", "SaiuLoja"),
                                   SceneJson::call(MenuIds::menu, "TimeLineManager", "IrParaMenu"),
                                   SceneJson::call(MenuIds::services, "GoogleAd", "showBannerAd")}),
                      Json::array({Widgets::icon("", Place::at(0, 0.5, 52, 52, 14, 0), "icon/back"),
                                   Widgets::caption("", Place::at(1, 0.5, 140, 60, -10, 0), {"Voltar", "Back"}, 32)}),
                      "card"),
  });
  return Widgets::node("canvasLoja", "CanvasLoja", Json::array({canvasComponent(0), Place::fill().json()}), children);
}

Json ShopView::records() {
  // The second caption and value repeat the first pair 70 units lower. The last value ends at 146
  // of the panel's 156, which leaves the same 10 units below as above.
  Json children = Json::array({
      Widgets::caption("", Place::at(0, 0, 270, 32, 16, 10), {"Recorde na Cidade", "City record"}, 22, false, "middleLeft",
                       Palette::textSoft),
      Widgets::value(MenuIds::recordCity, Place::at(0, 0, 270, 36, 16, 40), "0.00%", 30, true, "middleLeft", Palette::coinText),
      Widgets::caption("", Place::at(0, 0, 270, 32, 16, 80), {"Recorde na Megacidade", "MegaCity record"}, 22, false,
                       "middleLeft", Palette::textSoft),
      Widgets::value(MenuIds::recordMega, Place::at(0, 0, 270, 36, 16, 110), "0.00%", 30, true, "middleLeft", Palette::coinText),
  });
  return Widgets::panel("recordes", "Recordes", Place::at(1, 1, 300, 156, -24, -24), Palette::cardDark, children);
}

Json ShopView::stage() {
  // Everything is placed relative to kStageX, so the stage moves as a whole. The pedestal is 0.5
  // high and centred at 0.25, so its top is at 0.5, the height at which preview puts the models.
  Json children = Json::array({
      prop("Piso", "plane", "#1C1530", SceneJson::vec3(kStageX, 0, 0), SceneJson::vec3(40, 1, 40)),
      prop("Fundo", "box", "#3B2C63", SceneJson::vec3(kStageX, 7, 9), SceneJson::vec3(40, 14, 0.5)),
      prop("Pedestal", "cylinder", "#F2A93B", SceneJson::vec3(kStageX, 0.25, 0), SceneJson::vec3(5, 0.5, 5)),
      prop("Aro", "cylinder", "#FFD180", SceneJson::vec3(kStageX, 0.52, 0), SceneJson::vec3(5.3, 0.06, 5.3)),
      prop("PosteEsquerdo", "cylinder", "#6A5ACD", SceneJson::vec3(kStageX - 6, 2, 3), SceneJson::vec3(0.3, 4, 0.3)),
      prop("LuzEsquerda", "sphere", "#FFF3C4", SceneJson::vec3(kStageX - 6, 4.2, 3), SceneJson::vec3(0.8, 0.8, 0.8)),
      prop("PosteDireito", "cylinder", "#6A5ACD", SceneJson::vec3(kStageX + 6, 2, 3), SceneJson::vec3(0.3, 4, 0.3)),
      prop("LuzDireita", "sphere", "#FFF3C4", SceneJson::vec3(kStageX + 6, 4.2, 3), SceneJson::vec3(0.8, 0.8, 0.8)),
  });
  const std::vector<Skin>& skins = SkinCatalog::skins();
  // The loop index becomes the preview's id and must follow the catalogue order, as shopComponent
  // does.
  for (size_t n = 0; n < skins.size(); ++n) children.push_back(preview(static_cast<int>(n), skins[n]));
  return {{"id", "palcoLoja"}, {"name", "PalcoLoja"}, {"children", children}};
}

Json ShopView::preview(int index, const Skin& skin) {
  Json components = Json::array();
  Json lock;
  // A skin with level 0 gets neither a lock card nor an UnlockerScript, and its lock stays null,
  // which tells nameCanvas to leave it out.
  if (skin.unlockLevel > 0) {
    lock = lockCard(index, skin);
    components.push_back({{"type", "UnlockerScript"},
                          {"showOnLocked", SceneJson::ref(lock["id"].get<std::string>())},
                          {"LevelToUnlock", skin.unlockLevel}});
  }
  Json model = TornadoModel::build(previewId(index), skin, index == 0, components,
                                   Json::array({nameCanvas(skin, std::move(lock))}));
  // All previews stand on the same spot on top of the pedestal, so browsing changes the model and
  // not the view.
  model["position"] = SceneJson::vec3(kStageX, 0.5, 0);
  model["scale"] = SceneJson::vec3(1.2, 1.2, 1.2);
  return model;
}

// Widgets that belong to one preview: its own canvas, over the shop's.
Json ShopView::nameCanvas(const Skin& skin, Json lock) {
  // The name starts at 160, just below the shop title, which ends at 156. Sort order 1 puts this
  // canvas above the shop's own, which has 0; the lock card needs that to cover the shop's
  // widgets.
  Json children = Json::array({Widgets::caption("", Place::at(0.5, 0, 600, 60, 0, 160), skin.name, 46)});
  if (!lock.is_null()) children.push_back(std::move(lock));
  return Widgets::node("", "Rotulos", Json::array({canvasComponent(1), Place::fill().json()}), children);
}

// Lies over the price and the action button until the level is reached.
Json ShopView::lockCard(int index, const Skin& skin) {
  const std::string level = std::to_string(skin.unlockLevel);
  Json children = Json::array({
      Widgets::icon("", Place::at(0, 0.5, 76, 76, 24, 0), "icon/lock", Palette::coinText),
      Widgets::caption("", Place::at(1, 0.5, 320, 120, -16, 0), {"Libera no nível " + level, "Unlocks at level " + level}, 28),
  });
  // From the bottom edge the card covers 26 to 206 and is 440 wide. That hides the price bar and
  // buy button, which together reach from 36 to 198 and are at most 420 wide. A change to their
  // place or size must be followed here.
  return Widgets::node(MenuIds::indexed("travaSkin", index), "Trava",
                       Json::array({Place::at(0.5, 1, 440, 180, 0, -26).json(), Widgets::image(Palette::locked, "card", true)}),
                       children);
}

Json ShopView::shopComponent() {
  Json previews = Json::array(), prices = Json::array();
  const std::vector<Skin>& skins = SkinCatalog::skins();
  // Both lists are filled in one pass, so entry n of each belongs to skin n. Locked skins are
  // listed too, which keeps the numbers in step with the catalogue.
  for (size_t n = 0; n < skins.size(); ++n) {
    previews.push_back(SceneJson::ref(previewId(static_cast<int>(n))));
    prices.push_back(skins[n].price);
  }
  // Previews are referred to as whole objects, labels by their Text component. The "#Text" form
  // also tells SceneCheck that the game writes these labels, so they need no English wording.
  return {{"type", "ScriptCompraSkins"},
          {"tornados", previews},
          {"precos", prices},
          {"txtPreco", SceneJson::ref(MenuIds::skinPrice, "Text")},
          {"txtBtnComprar", SceneJson::ref(MenuIds::skinAction, "Text")},
          {"txtRecorde", SceneJson::ref(MenuIds::recordCity, "Text")},
          {"txtRecordeMegaCity", SceneJson::ref(MenuIds::recordMega, "Text")},
          {"corTem", Palette::text},
          {"corNaoTem", Palette::unaffordable}};
}

}  // namespace menugen
