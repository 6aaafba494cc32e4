// Opening links in the browser: a new tab with no way back to the game's
// page (noopener), store links as their web pages. Checks every link itself
// too, as the desktop opener does.
#include <emscripten.h>

#include "platform/app/LinkPolicy.h"
#include "platform/app/StoreWebAddress.h"
#include "platform/app/backend/SystemLinkOpener.h"

namespace ww {
namespace {

// With noopener the browser hands back no window even when the tab opened,
// so only a thrown error (no window object, a blocked call) counts as failure.
// clang-format off
EM_JS(int, openInNewTab, (const char* url), {
  try {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    return 1;
  } catch (error) {
    return 0;
  }
});
// clang-format on

class WebLinkOpener final : public LinkOpener {
 public:
  bool open(const std::string& url) override {
    if (!isOpenableLink(url)) return false;
    return openInNewTab(storeWebAddress(url).c_str()) != 0;
  }
};

}  // namespace

std::unique_ptr<LinkOpener> systemLinkOpener() { return std::make_unique<WebLinkOpener>(); }

}  // namespace ww
