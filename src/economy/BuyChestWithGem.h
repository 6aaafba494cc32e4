// A chest offer sold for gems: the price label, its colour following the gem
// balance every frame, and the purchase that adds one box to a stock.
#pragma once
#include <cstdint>
#include <string>

#include "platform/EngineDoor.h"
#include "shell/SoundManager.h"

namespace ww {

class BuyChestWithGem : public Component {
 public:
  static void describe(TypeBuilder<BuyChestWithGem>& type);  // scene-data fields and bound operations
  Ref<Text> txtGemValue;
  Color corTemGems = Color::green();
  Color corNaoTemGems = Color::red();
  std::string idBau = "numComum";
  int32_t valorBau = 150;
  ClipPtr somComprar;
  ClipPtr somNegativo;
  Ref<SoundManager> emissor;

  void onEnable() override;
  void lateUpdate() override;

  void CliqueComprar();
  void AtualizarUI();
};

}  // namespace ww
