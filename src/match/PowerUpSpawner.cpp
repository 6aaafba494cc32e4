// Pick-up placement at scene start.
#include "match/PowerUpSpawner.h"

#include <algorithm>

#include "platform/EngineDoor.h"

namespace ww {

// Scatters pick-ups over the map's locations by chance. start() first marks every location free,
// then makes a fixed number of tries; a try may place nothing, otherwise it claims a free location
// and puts a time or nuke pick-up there. The marks in posicoesDisponiveis carry over from one try
// to the next, which keeps two pick-ups off the same spot.
void PowerUpSpawner::start() {
  IniciarVetor();
  for (int i = 0; i < kTries; ++i) EscolherPosicaoAleatoria();
}

// Replaces whatever scene data held, so the marks match spawnLocations in length and one index
// serves both lists.
void PowerUpSpawner::IniciarVetor() { posicoesDisponiveis.assign(spawnLocations.size(), 0); }

int32_t PowerUpSpawner::PegarIDAleatorioEmVetor(int32_t tamanhoVetor) { return random().range(0, tamanhoVetor); }

int32_t PowerUpSpawner::Porcentagem() { return random().range(0, 100); }

void PowerUpSpawner::EscolherPosicaoAleatoria() {
  // This roll and the one for the kind are separate: 37 here goes on to place something, and a
  // later 72 makes it a nuke pick-up.
  if (Porcentagem() >= 50) return;  // this try places nothing
  if (!anyLocationFree()) {
    // A map with fewer locations than tries would otherwise redraw forever.
    log::warning("PowerUpSpawner: every pick-up location is taken; placing no more");
    return;
  }
  const int32_t location = drawFreeLocation();
  // Marked before the null checks below, so a location whose object or prefab is unset still
  // counts as taken.
  posicoesDisponiveis[static_cast<size_t>(location)] = 1;
  const PrefabRef& pickUp = Porcentagem() < 60 ? PowerUpTempo : PowerUpNuke;
  const Ref<GameObject>& place = spawnLocations[static_cast<size_t>(location)];
  if (!pickUp || !place) return;
  const Vec3 at = place->transform().position();
  // Only x and z come from the location; its own height is ignored.
  engine().instantiate(*pickUp, Vec3(at.x, kPickUpHeight, at.z));
}

// Also false for an empty list, which keeps drawFreeLocation() from drawing out of nothing.
bool PowerUpSpawner::anyLocationFree() const {
  return std::find(posicoesDisponiveis.begin(), posicoesDisponiveis.end(), 0) != posicoesDisponiveis.end();
}

int32_t PowerUpSpawner::drawFreeLocation() {
  const int32_t count = static_cast<int32_t>(posicoesDisponiveis.size());
  // Redraws until it hits a free entry, so free locations stay equally likely. At least one must
  // be free or the loop never ends; callers check anyLocationFree() first.
  int32_t location = PegarIDAleatorioEmVetor(count);
  while (posicoesDisponiveis[static_cast<size_t>(location)] != 0) location = PegarIDAleatorioEmVetor(count);
  return location;
}

void PowerUpSpawner::describe(TypeBuilder<PowerUpSpawner>& type) {
  type.field("PowerUpTempo", &PowerUpSpawner::PowerUpTempo)
      .field("PowerUpNuke", &PowerUpSpawner::PowerUpNuke)
      .field("spawnLocations", &PowerUpSpawner::spawnLocations)
      .field("posicoesDisponiveis", &PowerUpSpawner::posicoesDisponiveis)
      .op("EscolherPosicaoAleatoria", &PowerUpSpawner::EscolherPosicaoAleatoria)
      .op("IniciarVetor", &PowerUpSpawner::IniciarVetor)
      .op("PegarIDAleatorioEmVetor", &PowerUpSpawner::PegarIDAleatorioEmVetor)
      .op("Porcentagem", &PowerUpSpawner::Porcentagem);
}

}  // namespace ww
