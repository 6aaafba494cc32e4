// Perk offers: the four perks the next match can use up, with their prices
// and stock labels.
#include "PerkPanel.h"

#include <vector>

#include "MenuIds.h"
#include "OverlayCard.h"
#include "Palette.h"
#include "Widgets.h"

namespace menugen {

// A row's position in the table is its position on the screen, as the loop passes the index on to
// row().
Json PerkPanel::overlay() {
  // The name is more than a label: row() builds the widget ids from it and stores it as nomePerk,
  // so it must be unique and stay stable when the titles change. Sprites and tints are repeated in
  // RewardAndPrompts::dailyRewardComponent(), so change them in both places for a perk to look the
  // same.
  static const std::vector<Perk> perks = {
      {"Size", {"Tamanho", "Size"}, {"Comece maior", "Start bigger"}, "perk/size/tornado", "#7CB342", 25},
      {"Time", {"Tempo", "Time"}, {"Mais tempo na partida", "More time in the match"}, "perk/time", "#42A5F5", 20},
      {"Speed", {"Velocidade", "Speed"}, {"Comece mais rápido", "Start faster"}, "perk/speed", "#26C6DA", 15},
      {"DoubleCoins", {"Moeda dupla", "Double coins"}, {"Dobro de moedas no fim", "Double coins at the end"},
       "perk/double_coins", "#FFCA28", 40},
  };
  Json children = Json::array({Widgets::caption("", Place::at(0.5, 0, 480, 34, 0, 72),
                                                {"Cada perk vale por uma partida", "Each perk lasts one match"}, 24, false,
                                                "middleCenter", Palette::textSoft)});
  for (size_t n = 0; n < perks.size(); ++n) children.push_back(row(perks[n], static_cast<int>(n)));
  return Widgets::overlay(MenuIds::perkScreen, "PainelPerks",
                          OverlayCard::card("cartaoPerks", 680, 500, {"Perks", "Perks"}, children, MenuIds::perkScreen));
}

// Each row is self-contained: the ComprarPerk component sits on the row's own node, and the buy
// button calls it there through the row's id. For "Size" the ids are perkSize, btnComprarSize,
// precoSize and qtdSize.
Json PerkPanel::row(const Perk& perk, int index) {
  const std::string id = "perk" + perk.name;
  // The label and precoPerk below both come from perk.price, so the price shown at the start
  // agrees with the component's setting.
  Json buy = Widgets::button("btnComprar" + perk.name, "Comprar", Place::at(1, 0.5, 160, 70, -12, 0), Palette::cardLight,
                             Json::array({Widgets::select(), SceneJson::call(id, "ComprarPerk", "CliqueComprarPerk")}),
                             Json::array({Widgets::icon("", Place::at(0, 0.5, 44, 44, 14, 0), "icon/coin"),
                                          Widgets::value("preco" + perk.name, Place::at(1, 0.5, 84, 56, -14, 0),
                                                         std::to_string(perk.price), 34, true, "middleRight")}),
                             "card");
  Json children = Json::array({
      Widgets::icon("", Place::at(0, 0.5, 60, 60, 12, 0), perk.sprite, perk.tint),
      Widgets::caption("", Place::at(0, 0, 270, 40, 86, 6), perk.title, 28, true, "middleLeft"),
      Widgets::caption("", Place::at(0, 1, 270, 32, 86, -6), perk.effect, 20, false, "middleLeft", Palette::textSoft),
      Widgets::value("qtd" + perk.name, Place::at(1, 0.5, 76, 50, -178, 0), "x0", 32, true, "middleRight",
                     Palette::coinText),
      buy,
  });
  // Rows are 84 high and 94 apart, so they start at 112, 206, 300 and 394. The last ends at 478 on
  // the 500-high card; a fifth row would need a taller card.
  Json components = Json::array({Place::at(0.5, 0, 620, 84, 0, 112 + index * 94.0).json(), Widgets::image(Palette::cardDark, "card"),
                                 {{"type", "ComprarPerk"},
                                  {"txtQtdPerks", SceneJson::ref("qtd" + perk.name, "Text")},
                                  {"txtPrecoPerk", SceneJson::ref("preco" + perk.name, "Text")},
                                  {"precoPerk", perk.price},
                                  {"nomePerk", perk.name},
                                  {"corTemDinheiro", Palette::perkGold},
                                  {"corNaoTemDinheiro", Palette::unaffordable}}});
  return Widgets::node(id, "Perk" + perk.name, components, children);
}

}  // namespace menugen
