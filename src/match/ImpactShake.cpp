// Camera shake and vibration for one impact.
#include "match/ImpactShake.h"

#include "common/ClassWide.h"
#include "common/Device.h"
#include "platform/EngineDoor.h"

namespace ww {

namespace {

// The active camera, without a search of the scene per wreck: a city loses
// dozens of things a second.
Camera* shakenCamera(const GameEngine& engine) {
  Camera* camera = classWide.shakenCamera.get();
  if (camera && camera->isActiveAndEnabled()) return camera;
  camera = Camera::active(engine);
  classWide.shakenCamera = Ref<Camera>(camera);
  return camera;
}

}  // namespace

void ImpactShake::shake() {
  if (engine().time().timeScale() <= 0) return;
  if (Camera* camera = shakenCamera(engine())) camera->shake(strength, duration);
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
