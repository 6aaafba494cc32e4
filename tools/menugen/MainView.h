// The menu's main view (TelaMain): the navigation column on the left
// (missions with their badges and big-reward bar, boxes with the stock count,
// the skins shop, perks), the play cards on the right, the settings button,
// the new-missions toast, and the overlays that open over all of it. The
// middle stays clear for the tornado on its stage.
#pragma once
#include "SceneJson.h"
#include "Words.h"

namespace menugen {

class MainView {
 public:
  // `overlays` draw over the view, in order (the last on top).
  static Json canvas(Json overlays);

 private:
  static Json navigation();
  static Json navButton(const char* id, int row, const char* sprite, const Words& words, Json onClick,
                        Json extras = Json::array());
  static Json missionsExtras();
  static Json boxesExtras();
  static Json settingsButton();
  static Json newMissionsToast();
};

}  // namespace menugen
