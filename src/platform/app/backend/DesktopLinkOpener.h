// Opens links on a desktop by starting xdg-open with the link as its one
// argument: an argument list, never a shell. The program is detached through
// a short-lived middle process, so nothing is waited for once it has started
// and no finished child is left behind. Checks every link itself too, so a
// caller that skips AppServices still cannot start anything with a bad one.
#pragma once
#include <string>

#include "platform/app/LinkOpener.h"

namespace ww {

class DesktopLinkOpener final : public LinkOpener {
 public:
  explicit DesktopLinkOpener(std::string program = "xdg-open");  // looked up on PATH unless it has a '/'

  // False for a link isOpenableLink refuses (nothing is started) or when the
  // program could not be started; true once it runs.
  bool open(const std::string& url) override;
  int launchAttempts() const { return launchAttempts_; }  // links that got as far as starting the program

 private:
  std::string program_;
  int launchAttempts_ = 0;
};

}  // namespace ww
