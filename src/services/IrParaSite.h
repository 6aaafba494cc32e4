// A button that opens a web link set in the scene.
#pragma once
#include <string>

#include "platform/core/Component.h"

namespace ww {

class IrParaSite : public Component {
 public:
  std::string URL;

  void GoToSite();
};

}  // namespace ww
