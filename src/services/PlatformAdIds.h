// The unit identifiers of one ad placement, one per platform, and the rule
// every placement uses to pick one for the running platform. Phones pick
// their own setting; any other platform (the desktop build) picks the desktop
// setting, and keeps the previous choice when that setting is empty.
#pragma once
#include <string>

namespace ww {

struct PlatformAdIds {
  const std::string& android;
  const std::string& ios;
  const std::string& desktop;
};

// Full-screen placements also switch the service's iOS pause-on-background
// option on before their request.
void choosePlatformAdId(std::string& chosen, const PlatformAdIds& ids, bool fullScreen);

}  // namespace ww
