// Store link texts.
#include "services/StoreLinks.h"

namespace ww {

// Joins fixed text with the id exactly as given, so the iOS id must come without its "id" prefix.
const std::string StoreLinks::iosStoreHost = "apps.apple.com";

std::string StoreLinks::androidAppPage(std::string_view packageId) {
  return "market://details?id=" + std::string(packageId);
}

std::string StoreLinks::iosAppPage(std::string_view appId) {
  return "https://" + iosStoreHost + "/app/apple-store/id" + std::string(appId);
}

}  // namespace ww
