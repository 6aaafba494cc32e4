// Store schemes to https pages, matched in any case like the link policy.
#include "platform/app/StoreWebAddress.h"

#include <cctype>

namespace ww {
namespace {

// Swaps a store scheme for an https prefix and keeps the rest of the link as it was, letter case
// included.
constexpr std::string_view kMarket = "market://";
constexpr std::string_view kPlayPages = "https://play.google.com/store/apps/";
constexpr std::string_view kAppStore = "itms-apps://";
constexpr std::string_view kHttps = "https://";

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // Only the text is lowered, so the prefixes must be written in lower case to match.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

std::string storeWebAddress(std::string_view url) {
  // Drops the 9 characters of the scheme; "details?id=X" then follows the slash that ends
  // kPlayPages.
  if (startsWithIgnoringCase(url, kMarket)) return std::string(kPlayPages) + std::string(url.substr(kMarket.size()));
  if (startsWithIgnoringCase(url, kAppStore)) return std::string(kHttps) + std::string(url.substr(kAppStore.size()));
  return std::string(url);
}

}  // namespace ww
