// One skin's tornado as a menu model: three inverted cones stacked into a
// funnel, the skin's extra (a glowing core, rings or ice shards), a whirl of
// particles at its foot, and a slow spin.
#pragma once
#include <string>

#include "SceneJson.h"
#include "SkinCatalog.h"

namespace menugen {

class TornadoModel {
 public:
  // `extraChildren` go under the model's root (a level-gate overlay).
  static Json build(const std::string& id, const Skin& skin, bool active, Json extraComponents = Json::array(),
                    Json extraChildren = Json::array());

 private:
  static Json cone(const std::string& color, double y, double height, double radius, bool striped);
  static Json extras(const SkinLook& look);
  static Json whirl(const std::string& color);
};

}  // namespace menugen
