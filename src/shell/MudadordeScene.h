// A button's direct scene switch: the named scene replaces the current one
// before the next frame, with no loading display.
#pragma once
#include <string>

#include "platform/core/Component.h"

namespace ww {

class MudadordeScene : public Component {
 public:
  std::string cena;  // the scene to switch to

  void MudarCena();
};

}  // namespace ww
