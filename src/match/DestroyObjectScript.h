// A prop that bursts when the physical body tagged "tornado" runs into it:
// its explosion effects play for 5 s, its debris scatters around and stays,
// and the prop itself goes.
#pragma once
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class DestroyObjectScript : public Component {
 public:
  static void describe(TypeBuilder<DestroyObjectScript>& type);  // scene-data fields and bound operations
  std::vector<PrefabRef> EfeitosExplosao;  // removed 5 s after spawning
  std::vector<PrefabRef> PosExplosao;      // debris, stays

  static constexpr float kEffectSeconds = 5.0f;
  static constexpr float kDebrisSpread = 2.0f;

  void onCollisionEnter(GameObject& other) override;
};

}  // namespace ww
