// The player's level label and experience bar, redrawn every frame from the
// saved level and experience.
#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ww {

template <class C>
class TypeBuilder;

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
