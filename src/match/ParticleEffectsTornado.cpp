// Particle density from the tornado's size.
#include "match/ParticleEffectsTornado.h"

namespace ww {

void ParticleEffectsTornado::VerificarTamanho() {
  if (!playerTF) return;
  tamanho = playerTF->transform().localScale().x;
  result = tamanho - kDenseFromScale;
  for (const Ref<GameObject>& holder : particulas) {
    ParticleSystem* system = holder ? holder->getComponent<ParticleSystem>() : nullptr;
    if (!system) continue;
    emission = Ref<Component>(system);
    // A small tornado keeps the look its effects were authored with.
    if (result >= 0) system->setEmissionRate(result);
  }
}

}  // namespace ww
