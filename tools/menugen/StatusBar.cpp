// Status bar widgets: level badge with its bar, and the coin and gem
// balances.
#include "StatusBar.h"

#include "MenuIds.h"
#include "Palette.h"
#include "Widgets.h"

namespace menugen {

// The canvas root. Every size and offset in this file is in the 1280 x 720 reference units set
// here, and the equal width and height match scales them halfway between the two axes on other
// screen shapes.
Json StatusBar::canvas() {
  Json canvas = {{"type", "Canvas"}, {"referenceResolution", SceneJson::vec2(1280, 720)}, {"matchWidthOrHeight", 0.5},
                 {"sortOrder", 5}};
  Json children = Json::array({levelBadge(), balance("saldoMoedas", MenuIds::coins, 240, -125, "icon/coin", Palette::coinText),
                               balance("saldoGemas", MenuIds::gems, 200, 110, "icon/gem", Palette::gemText)});
  return Widgets::node("barraStatus", "BarraStatus", Json::array({canvas, Place::fill().json()}), children);
}

// The badge and its bar are anchored separately: the level text hangs from the top edge and the
// bar from the bottom one, both 74 in, which leaves the left side to the icon (8 + 60 = 68).
Json StatusBar::levelBadge() {
  Json children = Json::array({
      Widgets::icon("", Place::at(0, 0.5, 60, 60, 8, 0), "icon/xp", Palette::reward),
      Widgets::value(MenuIds::level, Place::at(0, 0, 190, 38, 74, 4), "LvL. 0", 30, true, "middleLeft"),
      Widgets::bar("barraNivel", MenuIds::xpFill, Place::at(0, 1, 186, 20, 74, -10), Palette::xp, 3),
  });
  return Widgets::panel("nivel", "Nivel", Place::at(0, 0, 270, 76, 20, 12), Palette::cardDark, children, "pill");
}

// One pill for one currency. The id doubles as the object's name, while labelId is the id under
// which the game finds the text to write.
Json StatusBar::balance(const char* id, const char* labelId, double width, double x, const char* sprite,
                        const char* color) {
  // The label takes what the icon leaves: it starts at 66, and width - 76 keeps 10 free at the
  // right end, so the 240 wide coin pill gives its amount 164.
  Json children = Json::array({Widgets::icon("", Place::at(0, 0.5, 52, 52, 8, 0), sprite),
                               Widgets::value(labelId, Place::at(0, 0.5, width - 76, 52, 66, 0), ": 0", 32, true,
                                              "middleLeft", color)});
  return Widgets::panel(id, id, Place::at(0.5, 0, width, 64, x, 18), Palette::cardDark, children, "pill");
}

}  // namespace menugen
