// A button's direct scene switch: the named scene replaces the current one
// before the next frame, with no loading display.
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class MudadordeScene : public Component {
 public:
  static void describe(TypeBuilder<MudadordeScene>& type);  // scene-data fields and bound operations
  std::string cena;  // the scene to switch to

  void MudarCena();
};

}  // namespace ww
