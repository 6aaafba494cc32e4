// The eight skins. Prices climb into the thousands; the shadow skin shows a
// price but is never sold, and the candy skin waits for level 5.
#include "SkinCatalog.h"

namespace menugen {

const std::vector<Skin>& SkinCatalog::skins() {
  using E = SkinLook::Extra;
  static const std::vector<Skin> list = {
      {{"Clássico", "Classic"}, 0, 0, {"#BCC0C6", "#DDE0E4", "#8D7B68", "#E0E0E0", E::none, false}},
      {{"Fogo", "Fire"}, 500, 0, {"#E64A19", "#FF8A3D", "#FFB300", "#FFE082", E::core, false}},
      {{"Gelo", "Ice"}, 1500, 0, {"#4FC3F7", "#B3E5FC", "#FFFFFF", "#E1F5FE", E::shards, false}},
      {{"Tóxico", "Toxic"}, 2500, 0, {"#33691E", "#76FF03", "#B2FF59", "#CCFF90", E::rings, false}},
      {{"Doce", "Candy"}, 4000, 5, {"#F06292", "#F8BBD0", "#FFFFFF", "#FFF59D", E::none, true}},
      {{"Sombra", "Shadow"}, 69, 0, {"#1A1033", "#4527A0", "#B388FF", "#7C4DFF", E::shards, false}},
      {{"Ouro", "Gold"}, 6000, 0, {"#FFA000", "#FFD54F", "#FFF8E1", "#FFECB3", E::rings, false}},
      {{"Tempestade", "Storm"}, 9000, 0, {"#263238", "#546E7A", "#FFEB3B", "#FFF176", E::core, false}},
  };
  return list;
}

}  // namespace menugen
