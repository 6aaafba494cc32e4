// Puts the tornado on one of the map's start points with one of the allowed
// yaws each time it is activated; the scene's first activation comes before
// the tornado's start, so the yaw also fixes the match's joystick mapping.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class SpawnPointsGame : public Component {
 public:
  static void describe(TypeBuilder<SpawnPointsGame>& type);  // scene-data fields and bound operations
  Ref<GameObject> player;
  std::vector<float> rotacoesPossiveis;  // yaws in degrees
  std::vector<Ref<GameObject>> Spawnpoints;

  void onEnable() override { EscolherLugarAleatorio(); }

  void EscolherLugarAleatorio();
  int32_t PegarIDAleatorioEmVetor(int32_t tamanhoVetor);
};

}  // namespace ww
