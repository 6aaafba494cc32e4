// The checks a generated menu must pass before it is written: it loads and
// runs for two seconds in a headless game without an error line, and the
// shop takes the banner down while it is open; every fixed text has its two
// wordings; every button has something to do, is big enough for a thumb
// and, outside the shop, stays clear of the banner; every widget stays on
// the screen at 16:9, 4:3 and on a tall phone; and every text fits its rect
// with no icon over it there, in both languages (TextFitCheck).
#pragma once
#include <string>
#include <vector>

#include "SceneJson.h"

namespace ww {
class Engine;
}

namespace menugen {

class SceneCheck {
 public:
  static constexpr double kMinTouch = 64;  // canvas units at the reference size

  explicit SceneCheck(const Json& scene) : scene_(scene) {}

  std::vector<std::string> problems() const;

 private:
  bool checkLoadsAndRuns(std::vector<std::string>& out) const;  // false: it does not load
  static void checkBannerLeavesTheShop(ww::Engine& engine, std::vector<std::string>& out);
  void checkTexts(std::vector<std::string>& out) const;
  void checkLayout(std::vector<std::string>& out) const;

  const Json& scene_;
};

}  // namespace menugen
