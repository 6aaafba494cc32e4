// The tornado skins the shop sells, in shop order: name, price in coins, the
// level that unlocks buying (0: none) and the look of the model. Skin 0 is
// the free starting skin; 69 is the price the shop never sells at.
#pragma once
#include <string>
#include <vector>

#include "Words.h"

namespace menugen {

struct SkinLook {
  std::string funnel;      // the three stacked cones, bottom to top
  std::string funnelTop;
  std::string particles;   // the whirling debris
  std::string accent;      // core, rings or shards
  enum class Extra { none, core, rings, shards } extra = Extra::none;
  bool striped = false;
};

struct Skin {
  Words name;
  int price = 0;
  int unlockLevel = 0;
  SkinLook look;
};

class SkinCatalog {
 public:
  static const std::vector<Skin>& skins();
};

}  // namespace menugen
