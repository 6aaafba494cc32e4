// A self-closing pop-up: whenever its object is activated it grows into
// view, and a fixed time after the activation it shrinks away and
// deactivates its object, until something activates it again.
#pragma once
#include <cstdint>

#include "platform/EngineDoor.h"

namespace ww {

class LeanTweanerPopUp : public Component {
 public:
  static void describe(TypeBuilder<LeanTweanerPopUp>& type);  // scene-data fields and bound operations
  EaseKind tipoAnimAbrir = EaseKind::easeInOutQuint;
  EaseKind tipoAnimFechar = EaseKind::easeInOutBack;
  float delayOfAnim = 0.05f;       // before each motion
  float durationOfAnim = 0.3f;     // of each motion
  float delayToClosePopUp = 3.0f;  // from activation to the start of the closing

  void onEnable() override;
  void AnimarFechar();  // reached by name through the delayed call AnimarAbrir schedules

 private:
  void AnimarAbrir();
  void DesativarPopUp();

  uint64_t openings_ = 0;  // activations so far; a close only ends the opening it belongs to
};

}  // namespace ww
