// The eight tornado skins in shop order, shared by the menu generator (shop
// and podium) and the map generator (the tornado worn in a match): names in
// both languages, price in coins, the level that unlocks buying (0: none)
// and the look. Skin 0 is the free starting skin; 69 is the price the shop
// never sells at.
#pragma once
#include <string>
#include <vector>

namespace skins {

struct Look {
  std::string funnel;      // the lower cones
  std::string funnelTop;   // the upper cones
  std::string particles;   // the whirling debris
  std::string accent;      // core, rings or shards
  enum class Extra { none, core, rings, shards } extra = Extra::none;
  bool striped = false;
};

struct Skin {
  std::string namePt;
  std::string nameEn;
  int price = 0;
  int unlockLevel = 0;
  Look look;
};

inline const std::vector<Skin>& all() {
  using E = Look::Extra;
  static const std::vector<Skin> list = {
      {"Clássico", "Classic", 0, 0, {"#BCC0C6", "#DDE0E4", "#8D7B68", "#E0E0E0", E::none, false}},
      {"Fogo", "Fire", 500, 0, {"#E64A19", "#FF8A3D", "#FFB300", "#FFE082", E::core, false}},
      {"Gelo", "Ice", 1500, 0, {"#4FC3F7", "#B3E5FC", "#FFFFFF", "#E1F5FE", E::shards, false}},
      {"Tóxico", "Toxic", 2500, 0, {"#33691E", "#76FF03", "#B2FF59", "#CCFF90", E::rings, false}},
      {"Doce", "Candy", 4000, 5, {"#F06292", "#F8BBD0", "#FFFFFF", "#FFF59D", E::none, true}},
      {"Sombra", "Shadow", 69, 0, {"#1A1033", "#4527A0", "#B388FF", "#7C4DFF", E::shards, false}},
      {"Ouro", "Gold", 6000, 0, {"#FFA000", "#FFD54F", "#FFF8E1", "#FFECB3", E::rings, false}},
      {"Tempestade", "Storm", 9000, 0, {"#263238", "#546E7A", "#FFEB3B", "#FFF176", E::core, false}},
  };
  return list;
}

// The price list a skin display or the shop carries, index by index.
inline std::vector<int> prices() {
  std::vector<int> out;
  for (const Skin& skin : all()) out.push_back(skin.price);
  return out;
}

}  // namespace skins
