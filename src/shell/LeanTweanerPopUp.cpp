// Open on activation, close after a delay, then deactivate.
#include "shell/LeanTweanerPopUp.h"

#include "platform/EngineDoor.h"

namespace ww {

void LeanTweanerPopUp::onEnable() { AnimarAbrir(); }

void LeanTweanerPopUp::AnimarAbrir() {
  ++openings_;
  transform().setLocalScale(Vec3(0.0f));
  tween::scale(gameObject(), TweenParams(Vec3(1.0f), durationOfAnim).after(delayOfAnim).easing(tipoAnimAbrir));
  invoke("AnimarFechar", delayToClosePopUp);
}

// A closing motion outlives a re-activation of the pop-up (motions are not
// stopped); its end must not hide the pop-up that was opened again.
void LeanTweanerPopUp::AnimarFechar() {
  const uint64_t opening = openings_;
  tween::scale(gameObject(), TweenParams(Vec3(0.0f), durationOfAnim)
                                 .after(delayOfAnim)
                                 .easing(tipoAnimFechar)
                                 .then([self = Ref<LeanTweanerPopUp>(this), opening] {
                                   LeanTweanerPopUp* popUp = self.get();
                                   if (popUp && popUp->openings_ == opening) popUp->DesativarPopUp();
                                 }));
}

void LeanTweanerPopUp::DesativarPopUp() { gameObject().setActive(false); }

void LeanTweanerPopUp::describe(TypeBuilder<LeanTweanerPopUp>& type) {
  type.field("tipoAnimAbrir", &LeanTweanerPopUp::tipoAnimAbrir)
      .field("tipoAnimFechar", &LeanTweanerPopUp::tipoAnimFechar)
      .field("delayOfAnim", &LeanTweanerPopUp::delayOfAnim)
      .field("durationOfAnim", &LeanTweanerPopUp::durationOfAnim)
      .field("delayToClosePopUp", &LeanTweanerPopUp::delayToClosePopUp)
      .op("AnimarFechar", &LeanTweanerPopUp::AnimarFechar);
}

}  // namespace ww
