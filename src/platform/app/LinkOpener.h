// Hands a link to whatever shows it outside the game (the desktop's browser,
// a store app). AppServices checks every link before it gets here; an opener
// that spawns anything checks again. Injected so tests never open anything.
#pragma once
#include <string>

namespace ww {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual bool open(const std::string& url) = 0;  // true when the link was handed on (not that it loaded)
};

}  // namespace ww
