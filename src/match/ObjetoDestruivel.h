// A city object the tornado can wreck: the size it takes, the growth it
// gives, its kind for the daily missions, and the parts and effects that
// change when it goes. Destruction hides it in place; it is never removed.
#pragma once
#include <string>
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class ObjetoDestruivel : public Component {
 public:
  static void describe(TypeBuilder<ObjetoDestruivel>& type);  // scene-data fields and bound operations
  std::string idObjeto = "carro";
  std::vector<Ref<GameObject>> explosoesParaSeremDestruidas;  // shown, removed 4 s later
  std::vector<Ref<GameObject>> efeitosQueFicam;               // shown, removed 8 s later
  std::vector<Ref<GameObject>> filhosParaDestruir;            // removed at once
  float tamanhoNecessarioParaDestruir = 0.5f;
  float tamanhoPlayerGanha = 0.15f;
  ClipPtr audioEffect;
  Ref<MeshRenderer> mesh;
  Ref<BoxCollider> bxCollider;
  Ref<MeshCollider> mshCollider;

  static constexpr float kSoundVolume = 0.1f;
  static constexpr float kExplosionSeconds = 4.0f;
  static constexpr float kLingeringEffectSeconds = 8.0f;

  void onTriggerEnter(GameObject& other) override;
  void DestruirObjeto();

  bool isDestroyed() const { return destroyed_; }

 private:
  void countForMissions() const;
  void disableCollider();
  // Set by the first destruction: an object whose collider field was left
  // empty must still never be counted twice.
  bool destroyed_ = false;
};

}  // namespace ww
