// Staggered growth of a list's children on activation.
#include "shell/LeanTweanerListAnimator.h"

#include "shell/TweenCurveChoice.h"
#include "platform/EngineDoor.h"

namespace ww {

// Each activation takes a fresh snapshot of the direct children and passes it on in child order,
// so the list may change between activations and a child's place in it decides when it starts
// growing.
void LeanTweanerListAnimator::onEnable() { AnimarLista(PegarChilds()); }

std::vector<Ref<GameObject>> LeanTweanerListAnimator::PegarChilds() const {
  std::vector<Ref<GameObject>> crds;
  for (GameObject* child : gameObject().children()) crds.emplace_back(child);
  return crds;
}

void LeanTweanerListAnimator::AnimarLista(const std::vector<Ref<GameObject>>& crds) {
  for (size_t i = 0; i < crds.size(); ++i) {
    GameObject* crd = crds[i].get();
    if (!crd) continue;
    if (tween::isTweening(*crd)) tween::cancel(*crd);
    crd->transform().setLocalScale(Vec3(0.0f));
    // The wait grows with the index, and a dead entry still uses up its place: by default child 0
    // waits 0.05 s and child 3 waits 0.05 + 0.05 * 3 = 0.2 s.
    const float delay = delayOfAnim + delayOfNextCard * static_cast<float>(i);
    tween::scale(*crd, withCurve(TweenParams(Vec3(1.0f), durationOfAnim).after(delay), tipoAnim, animCurve));
  }
}

void LeanTweanerListAnimator::describe(TypeBuilder<LeanTweanerListAnimator>& type) {
  type.field("tipoAnim", &LeanTweanerListAnimator::tipoAnim)
      .field("animCurve", &LeanTweanerListAnimator::animCurve)
      .field("delayOfAnim", &LeanTweanerListAnimator::delayOfAnim)
      .field("durationOfAnim", &LeanTweanerListAnimator::durationOfAnim)
      .field("delayOfNextCard", &LeanTweanerListAnimator::delayOfNextCard);
}

}  // namespace ww
