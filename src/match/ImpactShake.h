// The jolt of a wreck felt through the screen: when its effect object comes
// on, the active camera shakes by `strength` for `duration` seconds and, for
// the big ones (`vibrate`), the device vibrates once, at most once every
// kSecondsBetweenBuzzes however many things go at once. Nothing while time
// stands still.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class ImpactShake : public Component {
 public:
  static constexpr double kSecondsBetweenBuzzes = 0.4;
  static void describe(TypeBuilder<ImpactShake>& type);  // scene-data fields and bound operations
  float strength = 0.3f;  // world units the view moves at first
  float duration = 0.4f;  // seconds the shake takes to die out
  bool vibrate = false;

  void onEnable() override { shake(); }
  void shake();
};

}  // namespace ww
