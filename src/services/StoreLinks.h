// The store pages the game links to: the Android store scheme with a package
// id, and the iOS store's app page (https, on a host that is a setting) with
// a numeric app id. Shared by the rating prompt and the promotion pop-up.
#pragma once
#include <string>
#include <string_view>

namespace ww {

struct StoreLinks {
  static const std::string iosStoreHost;  // host of the iOS store's app pages

  static std::string androidAppPage(std::string_view packageId);  // "market://details?id=" + package
  static std::string iosAppPage(std::string_view appId);          // "https://" + host + "/app/apple-store/id" + id
};

}  // namespace ww
