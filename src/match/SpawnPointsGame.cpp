// Random start point and yaw for the tornado.
#include "match/SpawnPointsGame.h"

#include "platform/EngineDoor.h"

namespace ww {

// Moves the tornado to a randomly drawn start point and turns it to a randomly drawn yaw. Both
// lists are indexed through the same draw, which relies on range() leaving out its upper bound.
int32_t SpawnPointsGame::PegarIDAleatorioEmVetor(int32_t tamanhoVetor) { return random().range(0, tamanhoVetor); }

void SpawnPointsGame::EscolherLugarAleatorio() {
  // Checked before drawing, since an empty list has no valid index.
  if (!player || Spawnpoints.empty() || rotacoesPossiveis.empty()) {
    log::warning("SpawnPointsGame: no tornado, start point or yaw to choose from");
    return;
  }
  const Ref<GameObject>& point = Spawnpoints[PegarIDAleatorioEmVetor(static_cast<int32_t>(Spawnpoints.size()))];
  const float yaw = rotacoesPossiveis[PegarIDAleatorioEmVetor(static_cast<int32_t>(rotacoesPossiveis.size()))];
  // An unset point leaves the tornado where it stands, but the yaw below still applies.
  if (point) player->transform().setPosition(point->transform().position());
  // Pitch and roll are set to zero, not kept.
  player->transform().setEulerAngles(Vec3(0.0f, yaw, 0.0f));
}

void SpawnPointsGame::describe(TypeBuilder<SpawnPointsGame>& type) {
  type.field("player", &SpawnPointsGame::player)
      .field("rotacoesPossiveis", &SpawnPointsGame::rotacoesPossiveis)
      .field("Spawnpoints", &SpawnPointsGame::Spawnpoints)
      .op("EscolherLugarAleatorio", &SpawnPointsGame::EscolherLugarAleatorio)
      .op("PegarIDAleatorioEmVetor", &SpawnPointsGame::PegarIDAleatorioEmVetor);
}

}  // namespace ww
