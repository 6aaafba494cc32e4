// A fixed menu text in both languages the game speaks. The Portuguese one is
// what the label holds in the file; TranslateText swaps in the English one on
// any device whose language is not Portuguese.
#pragma once
#include <string>

namespace menugen {

struct Words {
  std::string pt;
  std::string en;
};

}  // namespace menugen
