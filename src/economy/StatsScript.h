// The player's level label and experience bar, redrawn every frame from the
// saved level and experience.
#pragma once
#include <cstdint>

#include "platform/EngineDoor.h"

namespace ww {

class StatsScript : public Component {
 public:
  static void describe(TypeBuilder<StatsScript>& type);  // scene-data fields and bound operations
  Ref<Text> txtNivelAtual;
  Ref<Image> sliderXP;
  int32_t maxLevel = 50;

  void lateUpdate() override;

  void CarregarDados();
};

}  // namespace ww
