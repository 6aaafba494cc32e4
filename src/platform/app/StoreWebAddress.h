// A store link as the web address of the same page, for a platform with no
// store app to hand it to (the browser): market://details?id=X becomes the
// Play store's details page, itms-apps:// the App Store's https page. Any
// other link comes back as it is. Pure text rules.
#pragma once
#include <string>
#include <string_view>

namespace ww {

std::string storeWebAddress(std::string_view url);

}  // namespace ww
