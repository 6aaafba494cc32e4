// Deals the direct children of its object into view whenever it is
// activated: each child grows from nothing to full size, one after another
// with a fixed extra delay per place in the list. A child still growing from
// an earlier activation is stopped and starts over.
#pragma once
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class LeanTweanerListAnimator : public Component {
 public:
  static void describe(TypeBuilder<LeanTweanerListAnimator>& type);  // scene-data fields and bound operations
  EaseKind tipoAnim = EaseKind::easeInOutQuad;
  AnimationCurve animCurve;  // used when tipoAnim is the custom kind
  float delayOfAnim = 0.05f;      // before the first child
  float durationOfAnim = 0.3f;    // of each child
  float delayOfNextCard = 0.05f;  // extra per place in the list

  void onEnable() override;

 private:
  std::vector<Ref<GameObject>> PegarChilds() const;
  void AnimarLista(const std::vector<Ref<GameObject>>& crds);
};

}  // namespace ww
