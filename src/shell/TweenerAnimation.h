// Grows its object from nothing to full size whenever it is activated and,
// when asked, slides it from a start to an end position at the same time.
// Motions still running from an earlier activation are left to run.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class TweenerAnimation : public Component {
 public:
  static void describe(TypeBuilder<TweenerAnimation>& type);  // scene-data fields and bound operations
  EaseKind tipoAnim = EaseKind::easeInOutQuad;
  AnimationCurve animCurve;  // used when tipoAnim is the custom kind
  float delayOfAnim = 0.05f;
  float durationOfAnim = 0.3f;
  float delayOfMove = 0.05f;
  float durationOfMove = 0.3f;
  Vec3 posicaoInicial{0.0f};  // world position
  Vec3 posicaoFinal{0.0f};    // world position
  bool MoveAnimation = false;
  bool growAnimation = true;

  void onEnable() override;

 private:
  void Animar();
};

}  // namespace ww
