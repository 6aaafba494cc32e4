// A map's best time-attack time as clock text on the label of its own
// object, written each time the component is activated.
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class CarregarRecordeTempo : public Component {
 public:
  static void describe(TypeBuilder<CarregarRecordeTempo>& type);  // scene-data fields and bound operations
  std::string NomeFase;

  void onEnable() override;

  void CarregarUI();
  static std::string NiceTimer(float timer);
};

}  // namespace ww
