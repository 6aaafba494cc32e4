// The link opener of the platform the game was built for: the desktop's link
// handler, or a new tab in the browser. Each backend defines it.
#pragma once
#include <memory>

#include "platform/app/LinkOpener.h"

namespace ww {

std::unique_ptr<LinkOpener> systemLinkOpener();

}  // namespace ww
