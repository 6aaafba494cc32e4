// The unit identifiers of one ad placement, one for Android and one for iOS,
// and the rule every placement uses to pick one for the running platform.
// Any other platform (the desktop build) picks nothing: the previous choice
// stays, empty at first unless the scene set one.
#pragma once
#include <string>

namespace ww {

struct PlatformAdIds {
  const std::string& android;
  const std::string& ios;
};

// Full-screen placements also switch the service's iOS pause-on-background
// option on before their request.
void choosePlatformAdId(std::string& chosen, const PlatformAdIds& ids, bool fullScreen);

}  // namespace ww
