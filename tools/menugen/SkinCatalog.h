// The tornado skins the shop sells, in shop order, as the menu builders use
// them: the shared skin list with each name as a menu text.
#pragma once
#include <string>
#include <vector>

#include "../shared/SkinLooks.h"
#include "Words.h"

namespace menugen {

using SkinLook = skins::Look;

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
