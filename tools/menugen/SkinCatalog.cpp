// The shared skin list with its names turned into menu texts.
#include "SkinCatalog.h"

namespace menugen {

const std::vector<Skin>& SkinCatalog::skins() {
  static const std::vector<Skin> list = [] {
    std::vector<Skin> out;
    for (const skins::Skin& s : skins::all()) out.push_back({{s.namePt, s.nameEn}, s.price, s.unlockLevel, s.look});
    return out;
  }();
  return list;
}

}  // namespace menugen
