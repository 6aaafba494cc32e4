// A perk offer: sells one unit of one single-use perk for coins per press and
// shows the player's stock of it and the price, coloured by affordability.
#pragma once
#include <cstdint>
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class ComprarPerk : public Component {
 public:
  static void describe(TypeBuilder<ComprarPerk>& type);  // scene-data fields and bound operations
  Ref<Text> txtQtdPerks;
  Ref<Text> txtPrecoPerk;
  int32_t precoPerk = 15;
  std::string nomePerk = "Speed";
  Color corTemDinheiro = {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  Color corNaoTemDinheiro = Color::red();

  void onEnable() override;

  void CliqueComprarPerk();
  void CarregarDados();
  void AtualizarPrecos();
};

}  // namespace ww
