// Unit identifier choice by platform kind.
#include "services/PlatformAdIds.h"

#include "common/Device.h"
#include "platform/EngineDoor.h"

namespace ww {

// Overwrites chosen with the running platform's identifier or, on Other, leaves it alone; on iOS a
// missing ad service skips only the pause option, not the choice.
void choosePlatformAdId(std::string& chosen, const PlatformAdIds& ids, bool fullScreen) {
  switch (platformKind()) {
    case PlatformKind::Android:
      chosen = ids.android;
      return;
    case PlatformKind::IOS:
      if (AdProvider* provider = ads(); provider && fullScreen) provider->setIOSPauseOnBackground(true);
      chosen = ids.ios;
      return;
    case PlatformKind::Other:
      return;
  }
}

}  // namespace ww
