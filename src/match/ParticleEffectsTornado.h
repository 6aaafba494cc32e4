// Thickens the tornado's particle effects as it grows: past scale 1.8 every
// system emits (scale - 1.8) particles per second; below it they keep the
// rate they were authored with.
#pragma once
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class ParticleEffectsTornado : public Component {
 public:
  static void describe(TypeBuilder<ParticleEffectsTornado>& type);  // scene-data fields and bound operations
  // Held by their objects ("@id" or "@id#ParticleSystem" in scene data):
  // a ParticleSystem's own lifetime() setting hides the one Ref<T> needs.
  std::vector<Ref<GameObject>> particulas;
  Ref<GameObject> playerTF;
  Ref<Component> emission;  // the particle system handled last
  float tamanho = 0;             // the x scale read last
  float result = 0;              // the rate computed last

  static constexpr float kDenseFromScale = 1.8f;

  void fixedUpdate() override { VerificarTamanho(); }
  void VerificarTamanho();
};

}  // namespace ww
