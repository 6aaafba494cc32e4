// The recording opener: remembers the link, opens nothing.
#include "platform/app/RecordingLinkOpener.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace ww {

bool RecordingLinkOpener::open(const std::string& url) {
  log::info(fmt::format("app: link \"{}\" recorded; no program was started", url));
  opened_.push_back(url);
  return accepts_;
}

}  // namespace ww
