// The whole "Main" scene: the long-lived objects that carry the menu's
// behaviour, the 3D set with its cameras, and the canvases (status bar, main
// view with its overlays, shop view, loading cards), in the order the engine
// creates them: the view switch comes first, so it is the scene's first
// TimeLineManager, and the sound emitter before anything that looks it up.
#pragma once
#include "SceneJson.h"

namespace menugen {

class MenuScene {
 public:
  static Json build();

 private:
  static Json viewSwitch();
  static Json soundEmitter();
  static Json missionManager();
  static Json systems();
  static Json services();
  static Json statsComponents();
};

}  // namespace menugen
