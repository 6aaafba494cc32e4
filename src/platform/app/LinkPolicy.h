// Which links the game may hand to the outside world. Only web pages and the
// two store schemes pass; everything else (javascript:, file:, data:, custom
// schemes) is refused, so a bad card or a typo can never run or read anything.
// Pure text rules: no I/O, no logging.
#pragma once
#include <string_view>

namespace ww {

// Accepted: "<scheme>:<rest>" where scheme is http, https, market or itms-apps
// in any case, rest is non-empty, and the whole link is printable ASCII with no
// spaces (percent-encode anything else).
bool isOpenableLink(std::string_view url);

}  // namespace ww
