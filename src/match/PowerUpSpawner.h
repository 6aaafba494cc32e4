// Places up to three pick-ups when the match scene starts: three tries, each
// placing with probability one half, on distinct locations, 60 % time and
// 40 % nuke pick-ups.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class PowerUpSpawner : public Component {
 public:
  static void describe(TypeBuilder<PowerUpSpawner>& type);  // scene-data fields and bound operations
  PrefabRef PowerUpTempo;
  PrefabRef PowerUpNuke;
  std::vector<Ref<GameObject>> spawnLocations;
  std::vector<int32_t> posicoesDisponiveis;  // per location: 0 free, 1 taken

  static constexpr int kTries = 3;
  static constexpr float kPickUpHeight = 0.5f;

  void start() override;

  void EscolherPosicaoAleatoria();
  void IniciarVetor();
  int32_t PegarIDAleatorioEmVetor(int32_t tamanhoVetor);
  int32_t Porcentagem();

 private:
  bool anyLocationFree() const;
  int32_t drawFreeLocation();
};

}  // namespace ww
