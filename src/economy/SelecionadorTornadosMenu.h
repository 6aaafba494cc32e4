// Shows, out of a set of tornado models, the one of the selected skin: once
// at start, and in the menu on every physics step so it follows the shop.
#pragma once
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class SelecionadorTornadosMenu : public Component {
 public:
  static void describe(TypeBuilder<SelecionadorTornadosMenu>& type);  // scene-data fields and bound operations
  std::vector<Ref<GameObject>> Tornados;
  bool isMenu = false;

  void start() override;
  void fixedUpdate() override;

  void AtivarTornado();
};

}  // namespace ww
