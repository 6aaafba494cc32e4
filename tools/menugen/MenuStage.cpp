// The menu's set pieces: low-poly buildings, houses and trees around the
// crossroads the tornado stands on.
#include "MenuStage.h"

#include <vector>

#include "MenuIds.h"
#include "Palette.h"
#include "ShopView.h"
#include "SkinCatalog.h"
#include "TornadoModel.h"

namespace menugen {

namespace {

// Returns a bare MeshRenderer component, to be put in a node's component list. Offset and scale go
// into meshOffset and meshScale, so the node that carries it keeps no scale of its own. That is
// why buildings, houses, trees and the lamp post, which all have child nodes, are built with this
// and not with slab().
Json mesh(const std::string& kind, const std::string& color, Json offset, Json scale, const std::string& detail = "") {
  Json m = {{"type", "MeshRenderer"}, {"mesh", kind}, {"color", color}, {"meshOffset", std::move(offset)},
            {"meshScale", std::move(scale)}};
  // The key is left out rather than written empty, so only callers that pass a detail, such as
  // "windows" for walls, have it in their JSON.
  if (!detail.empty()) m["detail"] = detail;
  return m;
}

// Returns a whole node, unlike mesh(), and sizes it through the node's own scale. Use it for nodes
// without children: a child would sit under that stretched scale.
Json slab(const std::string& name, const std::string& kind, const std::string& color, double x, double y, double z,
          double sx, double sy, double sz) {
  return {{"name", name}, {"position", SceneJson::vec3(x, y, z)}, {"scale", SceneJson::vec3(sx, sy, sz)},
          {"components", Json::array({{{"type", "MeshRenderer"}, {"mesh", kind}, {"color", color}}})}};
}

// Both cameras share the lens and clip distances set here, so a change to them reaches the main
// view and the shop alike. Only pitch can be chosen; yaw and roll stay 0.
Json camera(const char* id, const char* name, double x, double y, double z, double pitch, const char* clear) {
  return {{"id", id}, {"name", name}, {"position", SceneJson::vec3(x, y, z)}, {"rotation", SceneJson::vec3(pitch, 0, 0)},
          {"components", Json::array({{{"type", "Camera"}, {"fieldOfView", 50}, {"nearClip", 0.3}, {"farClip", 400},
                                       {"clearColor", clear}}})}};
}

}  // namespace

Json MenuStage::cameraMenu() { return camera(MenuIds::cameraMenu, "CameraMenu", 0, 3.6, -12, 4, Palette::sky); }

// Takes its x from ShopView::kStageX, so the camera follows when the shop's stage is moved.
Json MenuStage::cameraShop() {
  return camera(MenuIds::cameraShop, "CameraLoja", ShopView::kStageX, 2.5, -13, 0, Palette::shopSky);
}

// The flat pieces are stacked by hand, counting each box from its centre. The streets, 0.04 thick
// at y 0.02, end at 0.04, and the centre line, 0.02 thick at 0.05, starts right there. The
// pavements, 0.12 thick at 0.06, end at 0.12, which is the y given to the hydrant and the lamp
// post. In x, a pavement 2.4 wide at 5.2 begins at 4, the edge of the 8-wide main street. Change
// one of these numbers and its neighbours must follow.
Json MenuStage::set() {
  Json children = Json::array({
      slab("Grama", "plane", "#6DA34D", 0, 0, 20, 110, 1, 90),
      slab("RuaPrincipal", "box", "#44484F", 0, 0.02, 20, 8, 0.04, 90),
      slab("RuaCruzada", "box", "#44484F", 0, 0.02, 4, 90, 0.04, 7),
      slab("FaixaCentral", "box", "#F2D24B", 0, 0.05, 14, 0.25, 0.02, 40),
      slab("CalcadaEsquerda", "box", "#B9B3A6", -5.2, 0.06, 16, 2.4, 0.12, 56),
      slab("CalcadaDireita", "box", "#B9B3A6", 5.2, 0.06, 16, 2.4, 0.12, 56),
      building("PredioAzul", -14, 18, 6, 6, 14, "#5C7CA8"),
      building("PredioCreme", -22, 28, 7, 6, 20, "#D8CBB0"),
      building("PredioVidro", 15, 24, 6, 7, 26, "#6FA3B8"),
      building("PredioTijolo", 12, 12, 5, 5, 10, "#B5654A"),
      building("PredioCinza", 22, 34, 8, 8, 18, "#8A8F99"),
      building("FundoA", -9, 50, 7, 6, 9, "#9FA8B8"),
      building("FundoB", 0, 56, 8, 6, 12, "#B7A98F"),
      building("FundoC", 9, 50, 6, 6, 8, "#8FA6A0"),
      house("CasaVermelha", -10, 6, 20, "#EFE3CF", "#C0392B"),
      house("CasaAmarela", 11, 6, -15, "#F3D27A", "#6D4C41"),
      tree("ArvoreA", -6.5, 1, 1.0),
      tree("ArvoreB", 7, 0, 1.2),
      tree("ArvoreC", -14, 10, 1.4),
      tree("ArvoreD", 17, 9, 1.1),
      {{"name", "Hidrante"}, {"position", SceneJson::vec3(4.6, 0.12, -1)},
       {"components", Json::array({mesh("cylinder", "#D32F2F", SceneJson::vec3(0, 0.35, 0), SceneJson::vec3(0.35, 0.7, 0.35))})}},
      {{"name", "Poste"}, {"position", SceneJson::vec3(-4.6, 0.12, 2)},
       {"components", Json::array({mesh("cylinder", "#455A64", SceneJson::vec3(0, 2, 0), SceneJson::vec3(0.16, 4, 0.16))})},
       {"children", Json::array({slab("Lampada", "sphere", "#FFF3C4", 0, 4.1, 0, 0.5, 0.5, 0.5)})}},
  });
  return {{"id", "cenarioMenu"}, {"name", "CenarioMenu"}, {"children", children}};
}

// Here x and z are the middle of the footprint, and the ground is y 0. The box is centred on its
// origin, so it is raised by half its height: with height 14 it is lifted 7 and spans 0 to 14.
Json MenuStage::building(const std::string& name, double x, double z, double width, double depth, double height,
                         const std::string& color) {
  // Half of the 0.4 thickness is added to the height, so the roof rests on the walls: for height
  // 14 it spans 14 to 14.4. At 90% of the footprint it stays inside the wall edges.
  Json roof = slab("Telhado", "box", "#3E4450", 0, height + 0.2, 0, width * 0.9, 0.4, depth * 0.9);
  return {{"name", name}, {"position", SceneJson::vec3(x, 0, z)},
          {"components", Json::array({mesh("box", color, SceneJson::vec3(0, height / 2, 0),
                                           SceneJson::vec3(width, height, depth), "windows")})},
          {"children", Json::array({roof})}};
}

// All houses have one size; only place, yaw and colours vary. The yaw is on the parent node, so
// the roof turns with the walls.
Json MenuStage::house(const std::string& name, double x, double z, double yaw, const std::string& wall,
                      const std::string& roof) {
  // With its middle at 3.6 and a height of 1.6, the roof starts at 2.8, where the walls end. It is
  // 4.6 by 4.2 over walls of 4.2 by 4, which leaves small eaves.
  Json top = {{"name", "Telhado"}, {"components", Json::array({mesh("roofPrism", roof, SceneJson::vec3(0, 3.6, 0),
                                                                    SceneJson::vec3(4.6, 1.6, 4.2))})}};
  return {{"name", name}, {"position", SceneJson::vec3(x, 0, z)}, {"rotation", SceneJson::vec3(0, yaw, 0)},
          {"components", Json::array({mesh("box", wall, SceneJson::vec3(0, 1.4, 0), SceneJson::vec3(4.2, 2.8, 4), "windows")})},
          {"children", Json::array({top})}};
}

Json MenuStage::tree(const std::string& name, double x, double z, double size) {
  Json crown = {{"name", "Copa"}, {"components", Json::array({mesh("cone", "#2E7D32", SceneJson::vec3(0, 2.4 * size, 0),
                                                                   SceneJson::vec3(2.2 * size, 3 * size, 2.2 * size))})}};
  return {{"name", name}, {"position", SceneJson::vec3(x, 0, z)},
          {"components", Json::array({mesh("cylinder", "#6D4C41", SceneJson::vec3(0, 0.6 * size, 0),
                                           SceneJson::vec3(0.4 * size, 1.2 * size, 0.4 * size))})},
          {"children", Json::array({crown})}};
}

// Every skin's model under one selector; only the selected one is active.
Json MenuStage::tornadoDisplay() {
  // Filled in the same loop, so entry n of Tornados, child n and skin n are the same tornado. Keep
  // them in step, since the component receives its models as a plain list.
  Json models = Json::array(), refs = Json::array();
  const std::vector<Skin>& skins = SkinCatalog::skins();
  for (size_t n = 0; n < skins.size(); ++n) {
    const std::string id = MenuIds::indexed("tornadoMenu", static_cast<int>(n));
    models.push_back(TornadoModel::build(id, skins[n], n == 0));
    refs.push_back(SceneJson::ref(id));
  }
  return {{"id", "tornadoMenu"}, {"name", "TornadoMenu"}, {"position", SceneJson::vec3(0, 0, 0)},
          {"scale", SceneJson::vec3(1.5, 1.5, 1.5)},
          {"components", Json::array({{{"type", "SelecionadorTornadosMenu"},
                                       {"Tornados", refs},
                                       {"precos", skins::prices()},
                                       {"isMenu", true}}})},
          {"children", models}};
}

}  // namespace menugen
