// Exploding props.
#include "match/DestroyObjectScript.h"

#include "platform/EngineDoor.h"

namespace ww {

// Swaps the prop for its effects and debris on the first contact with a body tagged "tornado";
// other bodies are ignored. Effect copies are timed for removal, debris copies are left in the
// scene, and the prop is destroyed last, once its position has been used for both.
void DestroyObjectScript::onCollisionEnter(GameObject& other) {
  if (!other.compareTag("tornado")) return;
  const Vec3 here = transform().position();
  for (const PrefabRef& effect : EfeitosExplosao) {
    if (!effect) continue;
    // The engine holds the delayed removal, because this component goes with its prop long before
    // the 5 s are over.
    if (GameObject* copy = engine().instantiate(*effect, here)) engine().destroy(*copy, kEffectSeconds);
  }
  for (const PrefabRef& debris : PosExplosao) {
    if (!debris) continue;
    // Each piece draws its own x and z, so debris lands within a 4 by 4 unit square around the
    // prop, at the prop's height.
    const float x = random().range(-kDebrisSpread, kDebrisSpread);
    const float z = random().range(-kDebrisSpread, kDebrisSpread);
    engine().instantiate(*debris, here + Vec3(x, 0.0f, z));
  }
  engine().destroy(gameObject());
}

void DestroyObjectScript::describe(TypeBuilder<DestroyObjectScript>& type) {
  type.field("EfeitosExplosao", &DestroyObjectScript::EfeitosExplosao)
      .field("PosExplosao", &DestroyObjectScript::PosExplosao);
}

}  // namespace ww
