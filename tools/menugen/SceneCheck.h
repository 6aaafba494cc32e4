// The checks a generated menu must pass before it is written: it loads and
// runs for two seconds in a headless game without an error line; every fixed
// text has its two wordings; every button has something to do and is big
// enough for a thumb; every widget stays on the screen at 16:9, 4:3 and
// on a tall phone; and every text fits its rect with no icon over it there,
// in both languages (TextFitCheck).
#pragma once
#include <string>
#include <vector>

#include "SceneJson.h"

namespace menugen {

class SceneCheck {
 public:
  static constexpr double kMinTouch = 64;  // canvas units at the reference size

  explicit SceneCheck(const Json& scene) : scene_(scene) {}

  std::vector<std::string> problems() const;

 private:
  bool checkLoadsAndRuns(std::vector<std::string>& out) const;  // false: it does not load
  void checkTexts(std::vector<std::string>& out) const;
  void checkLayout(std::vector<std::string>& out) const;

  const Json& scene_;
};

}  // namespace menugen
