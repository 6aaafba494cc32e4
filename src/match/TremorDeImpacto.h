// The jolt of a wreck felt through the screen: when its effect object comes
// on, the active camera shakes by `forca` for `duracao` seconds and, for the
// big ones (`vibrar`), the device vibrates once, at most once every
// kSecondsBetweenBuzzes however many things go at once. Nothing while time
// stands still.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class TremorDeImpacto : public Component {
 public:
  static constexpr double kSecondsBetweenBuzzes = 0.4;
  static void describe(TypeBuilder<TremorDeImpacto>& type);  // scene-data fields and bound operations
  float forca = 0.3f;    // world units the view moves at first
  float duracao = 0.4f;  // seconds the shake takes to die out
  bool vibrar = false;

  void onEnable() override { Tremer(); }
  void Tremer();
};

}  // namespace ww
