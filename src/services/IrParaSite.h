// A button that opens a web link set in the scene.
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class IrParaSite : public Component {
 public:
  static void describe(TypeBuilder<IrParaSite>& type);  // scene-data fields and bound operations
  std::string URL;

  void GoToSite();
};

}  // namespace ww
