// Camera shake and vibration for one impact.
#include "match/TremorDeImpacto.h"

#include "common/ClassWide.h"
#include "common/Device.h"
#include "platform/EngineDoor.h"

namespace ww {

// Shakes the active camera and, if asked, vibrates the device, sharing one class-wide time stamp
// so that simultaneous impacts give a single buzz.
void TremorDeImpacto::Tremer() {
  if (engine().time().timeScale() <= 0) return;
  if (Camera* camera = Camera::active(engine())) camera->shake(forca, duracao);
  if (!vibrar) return;
  const double now = engine().time().unscaledTime();
  // A skipped buzz leaves the stamp alone: after one at 10.0 s, 10.3 is dropped and 10.5 buzzes.
  if (now - classWide.lastImpactBuzz < kSecondsBetweenBuzzes) return;
  classWide.lastImpactBuzz = now;
  vibrateOnce();
}

void TremorDeImpacto::describe(TypeBuilder<TremorDeImpacto>& type) {
  type.field("forca", &TremorDeImpacto::forca)
      .field("duracao", &TremorDeImpacto::duracao)
      .field("vibrar", &TremorDeImpacto::vibrar)
      .op("Tremer", &TremorDeImpacto::Tremer);
}

}  // namespace ww
