// A map offer: unlocks a map for good for coins. Until it is bought the
// map's play button is disabled and the locked panel shows the price.
#pragma once
#include <cstdint>
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class BuyMapScript : public Component {
 public:
  static void describe(TypeBuilder<BuyMapScript>& type);  // scene-data fields and bound operations
  Ref<Button> btnIrParaMapa;
  std::string nomeMapa = "MegaCity";
  Ref<GameObject> unlockedStuff;
  Ref<GameObject> lockedStuff;
  Ref<Text> txtValorMapa;
  int32_t valorMapa = 500;

  void onEnable() override;

  void CliqueBotaoCompraMapa();
  void CarregarDados();
};

}  // namespace ww
