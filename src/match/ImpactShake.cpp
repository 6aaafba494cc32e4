// Camera shake and vibration for one impact.
#include "match/ImpactShake.h"

#include "common/ClassWide.h"
#include "common/Device.h"
#include "platform/EngineDoor.h"

namespace ww {

void ImpactShake::shake() {
  if (engine().time().timeScale() <= 0) return;
  if (Camera* camera = Camera::active(engine())) camera->shake(strength, duration);
  if (!vibrate) return;
  const double now = engine().time().unscaledTime();
  if (now - classWide.lastImpactBuzz < kSecondsBetweenBuzzes) return;
  classWide.lastImpactBuzz = now;
  vibrateOnce();
}

void ImpactShake::describe(TypeBuilder<ImpactShake>& type) {
  type.field("strength", &ImpactShake::strength)
      .field("duration", &ImpactShake::duration)
      .field("vibrate", &ImpactShake::vibrate)
      .op("Shake", &ImpactShake::shake);
}

}  // namespace ww
