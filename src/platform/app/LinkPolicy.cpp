// The link check shared by AppServices and the openers that spawn programs.
#include "platform/app/LinkPolicy.h"

#include <cctype>

namespace ww {
namespace {

constexpr std::string_view kAllowedSchemes[] = {"http", "https", "market", "itms-apps"};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Control bytes, spaces and DEL could split or smuggle arguments and lines in
// whatever reads the link next; bytes above ASCII have no business unencoded.
bool isPrintableAsciiWithoutSpace(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) return false;
  }
  return true;
}

bool isAllowedScheme(std::string_view scheme) {
  for (std::string_view allowed : kAllowedSchemes)
    if (equalsIgnoringCase(scheme, allowed)) return true;
  return false;
}

}  // namespace

bool isOpenableLink(std::string_view url) {
  if (!isPrintableAsciiWithoutSpace(url)) return false;
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  if (!isAllowedScheme(url.substr(0, colon))) return false;
  return colon + 1 < url.size();
}

}  // namespace ww
