// The skins shop view (TelaLoja): its own widgets (browse arrows, price and
// action button, the two records, back), and its stage out of the main
// camera's sight: a podium with one preview model per skin. Each preview
// carries a small canvas with the skin's name, and a level-gated skin a lock
// card over the action button, so both come and go with the preview.
#pragma once
#include "SceneJson.h"
#include "SkinCatalog.h"

namespace menugen {

class ShopView {
 public:
  static constexpr double kStageX = 200;  // the shop stage, far from the menu's

  static Json root();
  static Json shopComponent();  // ScriptCompraSkins, for the systems object

 private:
  static Json canvas();
  static Json stage();
  static Json preview(int index, const Skin& skin);
  static Json nameCanvas(const Skin& skin, Json lock);
  static Json lockCard(int index, const Skin& skin);
  static Json records();
};

}  // namespace menugen
