// The rating prompt: counts the starts of its component in the saved
// "RateUs" key and opens the prompt at every tenth one, until the player
// rates the game or asks never to be asked again (-1, for good).
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class RateUsScreen : public Component {
 public:
  static void describe(TypeBuilder<RateUsScreen>& type);  // scene-data fields and bound operations
  std::string LinkParaDarRateAndroid;  // the game's package id in the Android store
  std::string linkIDAppiPhone;         // the game's numeric id in the iOS store
  Ref<GameObject> TelaDarRate;         // the prompt panel, inactive until opened

  void start() override;

  void CliqueRatearDps();
  void RatearAgora();
  void NaoMostrarNovamente();

 private:
  void InicicializarTela();
  void closeScreen();
};

}  // namespace ww
