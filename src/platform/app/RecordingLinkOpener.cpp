// The recording opener: remembers the link, opens nothing.
#include "platform/app/RecordingLinkOpener.h"

namespace ww {

bool RecordingLinkOpener::open(const std::string& url) {
  opened_.push_back(url);
  return accepts_;
}

}  // namespace ww
