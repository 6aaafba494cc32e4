// Loot-box screen widgets and the manager's card lists: each card's
// background, picture and amount, in the order LootBoxOpener reveals them.
#include "LootBoxScreen.h"

#include "MenuIds.h"
#include "OverlayCard.h"
#include "Palette.h"
#include "StatusBar.h"
#include "Widgets.h"

namespace menugen {

namespace {

// The card has to hold three columns 320 wide whose centres are 338 apart: 2 * 338 + 320 = 996,
// which leaves 22 at either side of 1040.
constexpr double kWidth = 1040;
constexpr double kHeight = 530;

// Lists the references of one part of a rarity's cards, from card 0 up. The suffix picks the part
// and has to match the ids that card() gives out: "" is the card, "Figura" its picture, "Valor"
// its amount. For common(), "Valor" yields cartaComum0Valor, cartaComum1Valor and
// cartaComum2Valor. A null type makes a reference to the object itself instead of one of its
// components.
Json cardRefs(const LootBoxScreen::Rarity& r, const std::string& suffix, const char* type) {
  Json refs = Json::array();
  for (int n = 0; n < r.cards; ++n) {
    const std::string id = LootBoxScreen::cardId(r, n) + suffix;
    refs.push_back(type ? SceneJson::ref(id, type) : SceneJson::ref(id));
  }
  return refs;
}

}  // namespace

// The values fill Rarity by position, so reordering or inserting a field in the struct shifts them
// here and in the two functions below. The last two are the card count and the gem price.
const LootBoxScreen::Rarity& LootBoxScreen::common() {
  static const Rarity r{"Comum", "comumChest", {"Comum", "Common"}, "chest/common", Palette::common,
                        "AbrirLootBoxComum", "txtQtdComum", "numComum", 3, 150};
  return r;
}

const LootBoxScreen::Rarity& LootBoxScreen::epic() {
  static const Rarity r{"Epic", "epicChest", {"Épico", "Epic"}, "chest/epic", Palette::epic,
                        "AbrirLootBoxEpica", "txtQtdEpic", "numEpico", 5, 400};
  return r;
}

// With 9 cards this is the one rarity above the five-card limit in display(), so it gets the
// two-row layout with smaller cards.
const LootBoxScreen::Rarity& LootBoxScreen::legendary() {
  static const Rarity r{"Lendario", "legendaryChest", {"Lendário", "Legendary"}, "chest/legendary", Palette::legendary,
                        "AbrirLootBoxLendaria", "txtQtdLendario", "numLendario", 9, 900};
  return r;
}

// The selection and the three chest displays are siblings filling the same card, so they take
// turns on one spot. The displays are built inactive, which leaves the selection showing at first.
Json LootBoxScreen::overlay() {
  Json card = Widgets::panel("cartaoBaus", "CartaoBaus", Place::at(0.5, 0.5, kWidth, kHeight, 0, OverlayCard::kDrop), Palette::card,
                             Json::array({selection(), display(common()), display(epic()), display(legendary())}));
  return Widgets::overlay(MenuIds::boxScreen, "PainelBaus", card);
}

Json LootBoxScreen::selection() {
  Json children = Json::array({Widgets::caption("", Place::at(0.5, 0, 800, 60, 0, 14), {"Baús", "Loot boxes"}, 42),
                               column(common(), 0), column(epic(), 1), column(legendary(), 2),
                               OverlayCard::closeButton(MenuIds::boxScreen)});
  return Widgets::node(MenuIds::boxSelection, "TelaAbrirBaus", Json::array({Place::fill().json()}), children);
}

Json LootBoxScreen::column(const Rarity& r, int index) {
  // The click calls the rarity's openOperation by name on the LootBoxManager in the systems
  // object, so that string has to match an operation of that component. The stock label further
  // down is likewise found from outside, by the stockLabel id that MenuStatsScript is given in
  // MenuScene.
  Json open = Widgets::textButton("btnAbrir" + r.key, "Abrir", Place::at(0.5, 0, 260, 80, 0, 222), Palette::play,
                                  Json::array({SceneJson::call(MenuIds::systems, "LootBoxManager", r.openOperation)}),
                                  {"Abrir", "Open"}, 36);
  Json children = Json::array({
      Widgets::icon("", Place::at(0.5, 0, 120, 120, 0, 12), r.sprite, r.color),
      Widgets::caption("", Place::at(0.5, 0, 300, 40, 0, 136), r.name, 32, true, "middleCenter", r.color),
      Widgets::caption("", Place::at(0.5, 0, 170, 36, -60, 178), {"Você tem:", "You have:"}, 26, false, "middleRight",
                       Palette::textSoft),
      Widgets::value(r.stockLabel, Place::at(0.5, 0, 110, 36, 90, 178), "0!", 28, true, "middleLeft"),
      open,
      gemOffer(r),
  });
  // Columns are placed from the middle one: index 0, 1 and 2 give x = -338, 0 and 338, which
  // leaves 18 between columns 320 wide.
  const Place place = Place::at(0.5, 0, 320, 420, (index - 1) * 338.0, 84);
  return Widgets::panel("coluna" + r.key, "Coluna" + r.key, place, Palette::cardDark, children);
}

// Buys one box of this rarity for gems; its price turns red when the gems
// fall short.
Json LootBoxScreen::gemOffer(const Rarity& r) {
  // One id serves as the button's own id and as the target of its click, because the
  // BuyChestWithGem component it calls sits on this same button.
  const std::string id = "oferta" + r.key;
  Json children = Json::array({
      Widgets::caption("", Place::at(0, 0.5, 108, 60, 12, 0), {"Comprar", "Buy"}, 22, true, "middleLeft"),
      Widgets::icon("", Place::at(1, 0.5, 40, 40, -96, 0), "icon/gem"),
      Widgets::value("preco" + r.key, Place::at(1, 0.5, 80, 56, -12, 0), std::to_string(r.gemPrice), 32, true,
                     "middleRight"),
  });
  Json button = Widgets::button(id, "OfertaGemas", Place::at(0.5, 0, 260, 80, 0, 318), Palette::cardLight,
                                Json::array({SceneJson::call(id, "BuyChestWithGem", "CliqueComprar")}), children, "card");
  // Added after the button is built, next to the components Widgets::button gave it. The price
  // text and valorBau both come from r.gemPrice, so the number on the button and the number given
  // to the component agree.
  button["components"].push_back({{"type", "BuyChestWithGem"},
                                  {"txtGemValue", SceneJson::ref("preco" + r.key, "Text")},
                                  {"corTemGems", Palette::affordable},
                                  {"corNaoTemGems", Palette::unaffordable},
                                  {"idBau", r.stockKey},
                                  {"valorBau", r.gemPrice},
                                  {"somComprar", "purchase"},
                                  {"somNegativo", "negative"}});
  return button;
}

// Shown by the manager after an opening; the collect button appears once the
// last card is out and switches back to the selection.
Json LootBoxScreen::display(const Rarity& r) {
  Json cards = Json::array();
  // Up to five cards go in one row of large cards; a larger count is split into five above and the
  // rest below.
  if (r.cards <= 5) {
    const double width = 170, gap = 18;
    const double span = r.cards * width + (r.cards - 1) * gap;
    // The row is centred on x = 0, and x is the middle of a card. For 3 cards the span is 3 * 170
    // + 2 * 18 = 546, so the first stands at -273 + 85 = -188 and the others at 0 and 188. Five
    // cards span 922, still inside the 1040 of the overlay.
    for (int n = 0; n < r.cards; ++n)
      cards.push_back(card(r, n, width, 220, -span / 2 + width / 2 + n * (width + gap), 110));
  } else {
    // Smaller cards let two rows fit above the collect button: the rows start at y = 86 and 86 +
    // 160 + 16 = 262, and the second ends at 422.
    const double width = 150, height = 160, gap = 16;
    for (int n = 0; n < r.cards; ++n) {
      const int row = n < 5 ? 0 : 1;
      // The lower row takes whatever is left, and there is no third row. Six cards there span 980
      // and still fit in 1040, seven would need 1146, so this layout holds up to 11 cards.
      const int inRow = row == 0 ? 5 : r.cards - 5;
      const int column = row == 0 ? n : n - 5;
      // Worked out per row so that a shorter lower row is centred too. With 9 cards the upper row
      // spans 814 and starts at x = -332, the lower one of four spans 648 and starts at -249; both
      // step by 166.
      const double span = inRow * width + (inRow - 1) * gap;
      cards.push_back(card(r, n, width, height, -span / 2 + width / 2 + column * (width + gap), 86 + row * (height + gap)));
    }
  }
  const std::string cardsId = "cartas" + r.key;
  // The cards also grow in turn as the opener deals them.
  Json cardRow = Widgets::node(cardsId, "Cartas",
                               Json::array({Place::fill().json(),
                                            {{"type", "LeanTweanerListAnimator"}, {"tipoAnim", "easeOutBack"},
                                             {"delayOfAnim", 0.2}, {"delayOfNextCard", 0.15}}}),
                               cards);

  const std::string collectId = "btnColetar" + r.key;
  // Collect fires a switch named by r.display. That switch is the component added to the display
  // node below, which leads back to the selection, so the button and the node have to use the same
  // id.
  Json collect = Widgets::textButton(collectId, "Coletar", Place::at(0.5, 1, 280, 84, 0, -16), Palette::play,
                                     Json::array({Widgets::select(), Widgets::fireSwitch(r.display)}), {"Coletar", "Collect"}, 36);
  // The button starts hidden; the opener holds a reference to it as btnColetar.
  collect["active"] = false;

  // The opener gets the card objects themselves, while the manager gets their Image and Text
  // components. Both lists come from cardRefs in the same order, so entry n means the same card in
  // both.
  Json opener = {{"type", "LootBoxOpener"}, {"btnColetar", SceneJson::ref(collectId)}, {"somAbriu", "chest_open"},
                 {"somCrdPopUp", Json::array({"card_pop", "coin"})}, {"crds", cardRefs(r, "", nullptr)}};
  Json components = Json::array({Place::fill().json(), opener, Widgets::switchTo(MenuIds::boxSelection, r.display)});
  Json children = Json::array({
      Widgets::caption("", Place::at(0.5, 0, 800, 60, 0, 14), {"Baú " + r.name.pt, r.name.en + " box"}, 42, true,
                       "middleCenter", r.color),
      cardRow,
      collect,
  });
  return Widgets::node(r.display, "Bau" + r.key, components, children, false);
}

// One prize card: its background and picture are tinted and set by the
// manager, its amount written ("25!").
Json LootBoxScreen::card(const Rarity& r, int n, double width, double height, double x, double y) {
  const std::string id = cardId(r, n);
  // The card's height tells the two layouts apart: 220 gives a 110 picture and size 36 text, 160
  // gives an 80 picture and size 30 text.
  const double picture = height > 180 ? 110 : 80;
  Json children = Json::array({
      Widgets::node(id + "Figura", "Figura",
                    Json::array({Place::at(0.5, 0, picture, picture, 0, 14).json(), Widgets::image("#FFFFFF", "icon/coin")})),
      Widgets::value(id + "Valor", Place::at(0.5, 1, width - 12, 44, 0, -8), "", height > 180 ? 36 : 30),
  });
  // White image tints leave the manager's colours unmixed until they are set. The card itself is
  // built inactive, to be brought out by the opener.
  return Widgets::node(id, "Carta" + std::to_string(n),
                       Json::array({Place::at(0.5, 0, width, height, x, y).json(), Widgets::image("#FFFFFF", "card")}),
                       children, false);
}

// The keys are the component's own field names, uneven as they are (imgPremioComum but
// imgsPremioEpic, bgsPremiosEpic but txtPremioComum), so tidying them here alone would break the
// match. The picture, background and text lists of a rarity run in parallel: index n in the three
// means the same card. The cor... colours are written out here, so a change in Palette doesn't
// reach them.
Json LootBoxScreen::managerComponent() {
  return {{"type", "LootBoxManager"},
          {"comumChest", SceneJson::ref(common().display)},
          {"epicChest", SceneJson::ref(epic().display)},
          {"legendaryChest", SceneJson::ref(legendary().display)},
          {"telaAbrirBaus", SceneJson::ref(MenuIds::boxSelection)},
          {"imgPremioComum", cardRefs(common(), "Figura", "Image")},
          {"imgsPremioEpic", cardRefs(epic(), "Figura", "Image")},
          {"imgsPremioLendario", cardRefs(legendary(), "Figura", "Image")},
          {"bgPremioComum", cardRefs(common(), "", "Image")},
          {"bgsPremiosEpic", cardRefs(epic(), "", "Image")},
          {"bgsPremiosLendarios", cardRefs(legendary(), "", "Image")},
          {"txtPremioComum", cardRefs(common(), "Valor", "Text")},
          {"txtPremiosEpic", cardRefs(epic(), "Valor", "Text")},
          {"txtPremiosLendario", cardRefs(legendary(), "Valor", "Text")},
          {"sprCoins", "icon/coin"},
          {"sprGems", "icon/gem"},
          {"sprSpeedPerk", "perk/speed"},
          {"sprTimePerk", "perk/time"},
          {"sprSizePerk", "perk/size/tornado"},
          {"sprDoubleCoinPerk", "perk/double_coins"},
          {"corComum", "#3E5C8A"},
          {"corEpic", "#7D3C98"},
          {"corLendario", "#D68910"},
          {"somNegativo", "negative"}};
}

}  // namespace menugen
