// The menu's printer: 140 columns, packing only lists of plain values.
#pragma once
#include "../shared/SceneTextPrinter.h"

namespace menugen {

class ScenePrinter : public scenetext::SceneTextPrinter {
 public:
  ScenePrinter() : SceneTextPrinter(140, false) {}
};

}  // namespace menugen
