// Shows, out of a set of tornado models, the one of the selected skin: once
// at start, and in the menu on every physics step so it follows the shop.
#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace ww {

class SelecionadorTornadosMenu : public Component {
 public:
  std::vector<Ref<GameObject>> Tornados;
  bool isMenu = false;

  void start() override;
  void fixedUpdate() override;

  void AtivarTornado();
};

}  // namespace ww
