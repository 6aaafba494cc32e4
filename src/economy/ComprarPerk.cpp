// Perk purchase and the refresh of every offer on the screen, so the others
// recolour their prices after the coins drop.
#include "economy/ComprarPerk.h"

#include <string>

#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"

namespace ww {

void ComprarPerk::onEnable() { CarregarDados(); }

// Takes the price and adds one unit to the stock when the coins suffice; otherwise the saved
// values stay as they are. The refresh at the end runs in both cases.
void ComprarPerk::CliqueComprarPerk() {
  const int32_t coins = saved::coins.get();
  if (coins >= precoPerk) {
    saved::coins.add(-int64_t{precoPerk});
    saved::perkStock(nomePerk).add(1);
  }
  AtualizarPrecos();
}

void ComprarPerk::CarregarDados() {
  if (Text* price = txtPrecoPerk.get()) {
    // The same limit as the purchase, seen from the other side: at a price of 15, 15 coins show
    // the affordable colour and 14 the other.
    price->setColor(saved::coins.get() < precoPerk ? corNaoTemDinheiro : corTemDinheiro);
    price->setText(std::to_string(precoPerk));
  }
  // The stock is written even when the price label is unset, as each label is checked on its own.
  if (Text* stock = txtQtdPerks.get()) stock->setText("x" + std::to_string(saved::perkStock(nomePerk).get()));
}

// Coins are shared by the offers, so one purchase can make another too dear: from 20 coins, buying
// at 15 leaves 5. The buying offer gets its own refresh through this search as well.
void ComprarPerk::AtualizarPrecos() {
  for (ComprarPerk* offer : engine().findAll<ComprarPerk>()) offer->CarregarDados();
}

void ComprarPerk::describe(TypeBuilder<ComprarPerk>& type) {
  type.field("txtQtdPerks", &ComprarPerk::txtQtdPerks)
      .field("txtPrecoPerk", &ComprarPerk::txtPrecoPerk)
      .field("precoPerk", &ComprarPerk::precoPerk)
      .field("nomePerk", &ComprarPerk::nomePerk)
      .field("corTemDinheiro", &ComprarPerk::corTemDinheiro)
      .field("corNaoTemDinheiro", &ComprarPerk::corNaoTemDinheiro)
      .op("CliqueComprarPerk", &ComprarPerk::CliqueComprarPerk)
      .op("CarregarDados", &ComprarPerk::CarregarDados)
      .op("AtualizarPrecos", &ComprarPerk::AtualizarPrecos);
}

}  // namespace ww
