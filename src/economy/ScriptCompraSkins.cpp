// Skin states, purchase and selection rules, browsing and the result labels.
// Labels are refreshed only by the shop's own operations, so the price colour
// reflects the coins at the last refresh.
#include "economy/ScriptCompraSkins.h"

#include <cmath>

#include "common/Device.h"
#include "common/TextFormats.h"
#include "player_data/SavedKeys.h"
#include "services/PlayGamesScript.h"
#include "platform/EngineDoor.h"

namespace ww {

namespace {

// Labels are optional scene references; an empty one is skipped, so a scene may leave some out.
void setText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->setText(text);
}

void setColor(const Ref<Text>& label, Color color) {
  if (Text* t = label.get()) t->setColor(color);
}

}  // namespace

// The language is read first because CarregarInformacoes picks its wording from it, and
// PegarVariaveis must precede both loads because they work on idAtual.
void ScriptCompraSkins::start() {
  lingua = systemLanguage();
  postRecord();
  PegarVariaveis();
  CarregarInformacoes();
  CarregarSkin(idAtual);
}

// Per-frame work covers the two best-result labels; the price and button labels are left to the
// shop's operations.
void ScriptCompraSkins::update() { AtualizarQtdMoedas(); }

void ScriptCompraSkins::postRecord() {
  // The fraction is cut off, not rounded, before posting: a record of 87.9 goes to the leaderboard
  // as 87.
  const float recorde = saved::recordCity.get();
  PlayGamesScript::AddLeaderboard(GameServicesSettings::leaderboard_highest_city_dfestruction,
                                  static_cast<int64_t>(std::trunc(static_cast<double>(recorde))));
}

// Reopening puts idAtual back on the saved selection, dropping wherever browsing had stopped. The
// language read in start() is reused.
void ScriptCompraSkins::IniciarLoja() {
  PegarVariaveis();
  CarregarInformacoes();
  CarregarSkin(idAtual);
}

// Restores the preview of the worn skin after browsing. idAtual stays on the browsed skin until
// IniciarLoja reloads it.
void ScriptCompraSkins::SaiuLoja() { CarregarSkin(saved::selectedSkin.get()); }

void ScriptCompraSkins::PegarVariaveis() { idAtual = saved::selectedSkin.get(); }

void ScriptCompraSkins::NextButtonPress() {
  idAtual += 1;
  // Wrapping follows the number of previews, not of prices: with 5 previews, index 4 steps to 5
  // and becomes 0. With none, lastIndex() is -1 and the result is still 0.
  if (idAtual > lastIndex()) idAtual = 0;
  CarregarInformacoes();
  CarregarSkin(idAtual);
}

void ScriptCompraSkins::PreviousButtonPress() {
  idAtual -= 1;
  // With 5 previews, index 0 steps to -1 and becomes 4. With no previews it stays at -1, which
  // hasPrice() rejects.
  if (idAtual < 0) idAtual = lastIndex();
  CarregarInformacoes();
  CarregarSkin(idAtual);
}

// Serves the one button in its three states: an owned skin, or skin 0, is passed on to
// SelectTornado; otherwise the purchase is tried, and a refusal leaves the saved state and labels
// untouched.
void ScriptCompraSkins::Comprar() {
  const int32_t skin = idAtual;
  if (!hasPrice(skin)) return;
  const IntKey owned = saved::skinOwned(skin);
  if (owned.get() == 1 || skin == 0) {
    SelectTornado();
    return;
  }
  const int32_t price = priceOf(skin);
  const int32_t coins = saved::coins.get();
  // Coins equal to the price are enough, so a purchase can bring the balance down to exactly 0.
  if (coins < price) return;
  // Owned was already found not to be 1, so this stops any other non-zero value as well as the
  // price that marks a skin as not for sale.
  if (owned.get() != 0 || price == kNotForSalePrice) return;
  // The price is widened before its sign is changed, so the negation cannot overflow. A free skin
  // deducts 0 and is still recorded as owned below.
  saved::coins.add(-int64_t{price});
  saved::selectedSkin.set(skin);
  owned.set(1);
  CarregarSkin(skin);
  // Runs after the coins, selection and ownership are saved, because the labels are derived from
  // those values; the skin just bought therefore reads as selected.
  CarregarInformacoes();
}

void ScriptCompraSkins::SelectTornado() {
  const int32_t skin = idAtual;
  if (!hasPrice(skin)) return;
  // A skin can be worn when it is owned or its price is 0; a free skin needs no ownership record.
  if (saved::skinOwned(skin).get() != 1 && priceOf(skin) != 0) return;
  saved::selectedSkin.set(skin);
  CarregarInformacoes();
  CarregarSkin(skin);
}

// Derives both labels and their shared colour from the saved state. A skin without a price returns
// early, leaving the previous text in place.
void ScriptCompraSkins::CarregarInformacoes() {
  const int32_t skin = idAtual;
  if (!hasPrice(skin)) return;
  const int32_t price = priceOf(skin);
  const bool portuguese = isPortuguese(lingua);
  Color color = corTem;
  // Selection is tested before ownership because a worn skin is normally owned too and would
  // otherwise read as available.
  if (saved::selectedSkin.get() == skin) {
    setText(txtPreco, portuguese ? "Selecionado" : "Selected");
    EscreverBtnCompra("Usando", "Using");
  } else if (saved::skinOwned(skin).get() == 1 || price == 0) {
    setText(txtPreco, portuguese ? "Disponível" : "Available");
    EscreverBtnCompra("Escolher", "Select");
  } else {
    // The same comparison as in Comprar, so colour and purchase agree: at a price of 500, 499
    // coins give corNaoTem and 500 keep corTem.
    if (saved::coins.get() < price) color = corNaoTem;
    setText(txtPreco, groupedAmount(price));
    EscreverBtnCompra("Comprar", "Buy");
  }
  setColor(txtPreco, color);
  setColor(txtBtnComprar, color);
}

// At most one preview ends up on; an index that matches none, such as -1, switches them all off.
void ScriptCompraSkins::CarregarSkin(int32_t idParaAtivar) {
  for (size_t i = 0; i < tornados.size(); ++i)
    if (GameObject* preview = tornados[i].get()) preview->setActive(static_cast<int32_t>(i) == idParaAtivar);
}

void ScriptCompraSkins::EscreverBtnCompra(const std::string& txtPort, const std::string& txtIng) {
  setText(txtBtnComprar, isPortuguese(lingua) ? txtPort : txtIng);
}

void ScriptCompraSkins::AtualizarQtdMoedas() {
  setText(txtRecorde, percentText(saved::recordCity.get()));
  setText(txtRecordeMegaCity, percentText(saved::recordMegaCity.get()));
}

// A skin index outside the price list (scene lists of unequal length, or a
// damaged saved index) has no state to show and cannot be bought.
bool ScriptCompraSkins::hasPrice(int32_t skin) const {
  // The sign is tested first, since a negative index cast to size_t would become a huge number.
  // priceOf() does no check of its own and relies on this one.
  return skin >= 0 && static_cast<size_t>(skin) < precos.size();
}

void ScriptCompraSkins::describe(TypeBuilder<ScriptCompraSkins>& type) {
  // These strings are the names scene data binds by, so renaming a member here must not change its
  // string unless the scenes change too.
  type.field("tornados", &ScriptCompraSkins::tornados)
      .field("precos", &ScriptCompraSkins::precos)
      .field("txtPreco", &ScriptCompraSkins::txtPreco)
      .field("txtBtnComprar", &ScriptCompraSkins::txtBtnComprar)
      .field("txtRecorde", &ScriptCompraSkins::txtRecorde)
      .field("txtRecordeMegaCity", &ScriptCompraSkins::txtRecordeMegaCity)
      .field("corTem", &ScriptCompraSkins::corTem)
      .field("corNaoTem", &ScriptCompraSkins::corNaoTem)
      .op("IniciarLoja", &ScriptCompraSkins::IniciarLoja)
      .op("NextButtonPress", &ScriptCompraSkins::NextButtonPress)
      .op("PreviousButtonPress", &ScriptCompraSkins::PreviousButtonPress)
      .op("Comprar", &ScriptCompraSkins::Comprar)
      .op("SelectTornado", &ScriptCompraSkins::SelectTornado)
      .op("SaiuLoja", &ScriptCompraSkins::SaiuLoja);
}

}  // namespace ww
