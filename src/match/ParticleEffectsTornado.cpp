// Particle density from the tornado's size.
#include "match/ParticleEffectsTornado.h"
#include "platform/EngineDoor.h"

namespace ww {

// Reads the tornado's x scale on each fixed step and turns the part above 1.8 into an emission
// rate for the listed particle systems. Without a tornado reference it returns early and leaves
// the last values as they were.
void ParticleEffectsTornado::VerificarTamanho() {
  if (!playerTF) return;
  tamanho = playerTF->transform().localScale().x;
  // Scale 2.5 gives 0.7 particles per second; exactly 1.8 gives 0, which is still applied.
  result = tamanho - kDenseFromScale;
  for (const Ref<GameObject>& holder : particulas) {
    // Empty entries and objects without a particle system are skipped, so one gap in the list does
    // not stop the rest.
    ParticleSystem* system = holder ? holder->getComponent<ParticleSystem>() : nullptr;
    if (!system) continue;
    emission = Ref<Component>(system);
    // A small tornado keeps the look its effects were authored with.
    if (result >= 0) system->setEmissionRate(result);
  }
}

void ParticleEffectsTornado::describe(TypeBuilder<ParticleEffectsTornado>& type) {
  type.field("particulas", &ParticleEffectsTornado::particulas)
      .field("playerTF", &ParticleEffectsTornado::playerTF)
      .field("emission", &ParticleEffectsTornado::emission)
      .field("tamanho", &ParticleEffectsTornado::tamanho)
      .field("result", &ParticleEffectsTornado::result)
      .op("VerificarTamanho", &ParticleEffectsTornado::VerificarTamanho);
}

}  // namespace ww
