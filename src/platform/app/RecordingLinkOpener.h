// A LinkOpener that opens nothing and remembers every link it was given, for
// tests and headless runs that want to see which links the game asked for.
// Each link is also logged at info level, so a scripted run shows it.
#pragma once
#include <string>
#include <vector>

#include "platform/app/LinkOpener.h"

namespace ww {

class RecordingLinkOpener final : public LinkOpener {
 public:
  bool open(const std::string& url) override;                     // records it; returns accepts()
  const std::vector<std::string>& opened() const { return opened_; }  // in call order
  void setAccepts(bool accepts) { accepts_ = accepts; }           // false: acts like a failing opener

 private:
  std::vector<std::string> opened_;
  bool accepts_ = true;
};

}  // namespace ww
