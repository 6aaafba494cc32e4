// Device services through the engine's AppServices, when there is one.
#include "common/Device.h"

#include "platform/EngineDoor.h"

namespace ww {

std::string systemLanguage() {
  AppServices* services = app();
  return services ? services->systemLanguage() : std::string("English");
}

void vibrateOnce() {
  if (AppServices* services = app()) services->vibrate();
}

bool openLink(std::string_view url) {
  AppServices* services = app();
  return services && services->openLink(url);
}

PlatformKind platformKind() {
  AppServices* services = app();
  return services ? services->platform() : PlatformKind::Other;
}

}  // namespace ww
