// Box openings: stock check, prize draws in a fixed order from the shared
// generator, immediate credit of every prize, and the chest display switch.
#include "economy/LootBoxManager.h"

#include "common/TextFormats.h"
#include "platform/EngineDoor.h"

namespace ww {

namespace {

// Gives null both for an index past the end and for an entry whose widget is gone, so a scene may
// list fewer cards than the box has prizes. The caller can pass the result straight on, since
// filling a card accepts null widgets.
template <class T>
T* entryAt(const std::vector<Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void setActiveIfPresent(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.get()) o->setActive(active);
}

}  // namespace

// Writes the look already stored in the prize and draws nothing itself, so filling a card cannot
// change the outcome. An amount of 500 reads "500!".
void LootBoxManager::Premio::PreencherPremio(Image* bg, Image* img, Text* txt) const {
  if (bg) bg->setColor(corFundo);
  if (img) img->setSprite(sprPremio);
  if (txt) txt->setText(groupedAmount(valorPremio) + "!");
}

// Repeated values weight the amounts: every entry is equally likely.
LootBoxManager::LootBoxManager()
    : refCoins{10, 15, 50, 25, 50, 75, 85, 95, 100, 250, 500, 10, 10, 10, 10,
               10, 10, 15, 15, 15, 20, 20, 20, 20, 20, 25, 10, 10, 10, 10},
      refGems{3, 5, 10, 15, 2, 2, 2, 2, 2, 2, 2, 3, 3, 5, 3, 3, 2, 1},
      tipoPerk{"qtdSize", "qtdTime", "qtdSpeed", "qtdDoubleCoins"},
      refPerks{1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1} {}

// Found once, before the first frame of the component, and kept for the refusal sound. It is not a
// scene-data field.
void LootBoxManager::start() { emissor = Ref<SoundManager>(engine().findFirst<SoundManager>()); }

// The three openings share one order: take the box, draw and credit the prizes, then switch the
// display. An empty stock ends it at the first step, so nothing is drawn or shown. They differ in
// the saved keys, the card lists and the prize count: 3 here, 5 for epic and 9 for legendary.
void LootBoxManager::AbrirLootBoxComum() {
  if (!takeBoxFromStock(saved::boxesCommon, saved::openedCommon)) return;
  drawAndCreditPrizes(3, {bgPremioComum, imgPremioComum, txtPremioComum});
  AnimBoxComum();
}

void LootBoxManager::AbrirLootBoxEpica() {
  if (!takeBoxFromStock(saved::boxesEpic, saved::openedEpic)) return;
  drawAndCreditPrizes(5, {bgsPremiosEpic, imgsPremioEpic, txtPremiosEpic});
  AnimLootBoxEpica();
}

void LootBoxManager::AbrirLootBoxLendaria() {
  if (!takeBoxFromStock(saved::boxesLegendary, saved::openedLegendary)) return;
  drawAndCreditPrizes(9, {bgsPremiosLendarios, imgsPremioLendario, txtPremiosLendario});
  AnimLootBoxLendaria();
}

// The gate of each opening. On success the box is already counted as opened and removed from stock
// before any prize is drawn, so the caller must go on to draw; on refusal the saved counts and the
// box screen stay untouched.
bool LootBoxManager::takeBoxFromStock(const IntKey& stock, const IntKey& opened) {
  if (stock.get() == 0) {
    SoundManager::playThrough(emissor, somNegativo, 1.0f);
    return false;
  }
  opened.add(1);
  stock.add(-1);
  // Hidden only once a box is really taken, so after a refusal the player stays on the selection
  // screen.
  setActiveIfPresent(telaAbrirBaus, false);
  return true;
}

// Each prize reaches the saved state as soon as its card is filled, so the
// whole box is credited before its chest display shows.
void LootBoxManager::drawAndCreditPrizes(int prizeCount, const CardLists& cards) {
  std::vector<Premio> premios(static_cast<size_t>(prizeCount));
  // Prizes are handled in card order, each one drawn, shown and credited before the next draw.
  // Prize i belongs to card i; when that card is absent the prize is still credited.
  for (size_t i = 0; i < premios.size(); ++i) {
    premios[i] = GerarPremio(premios[i]);
    premios[i].PreencherPremio(entryAt(cards.backgrounds, i), entryAt(cards.pictures, i),
                               entryAt(cards.amounts, i));
    RegistrarPremio(premios[i]);
  }
}

// The first draw picks the kind of prize, later ones the details. The upper bound is exclusive, as
// the table lookups below rely on, so r is 0 to 99: 0 to 80 gives coins (81 in 100), 81 to 90 a
// perk (10 in 100) and 91 to 99 gems (9 in 100). The number and order of draws are part of the
// result: changing them shifts every later prize from the same generator state.
LootBoxManager::Premio LootBoxManager::GerarPremio(Premio p) {
  const int32_t r = NumAleatorio(100);
  if (r <= 80) {
    p.idPremio = "coins";
    // The table size is the bound, so entries can be added or removed without touching this line.
    // Of the 30 entries 11 are 10 and one is 500, which makes those amounts 11 in 30 and 1 in 30
    // of the coin prizes.
    p.valorPremio = refCoins[static_cast<size_t>(NumAleatorio(static_cast<int32_t>(refCoins.size())))];
    p.sprPremio = sprCoins;
    p.corFundo = corComum;
  } else if (r <= 90) {
    // Perks take one draw more than coins or gems: first which perk, then how many. The text drawn
    // here is also the saved key that gets credited, so the entries of tipoPerk must match the
    // stock keys exactly.
    p.idPremio = tipoPerk[static_cast<size_t>(NumAleatorio(static_cast<int32_t>(tipoPerk.size())))];
    p.sprPremio = perkPicture(p.idPremio);
    p.valorPremio = refPerks[static_cast<size_t>(NumAleatorio(static_cast<int32_t>(refPerks.size())))];
    p.corFundo = corEpic;
  } else {
    p.idPremio = "gems";
    // Of the 18 entries 8 are 2, while 10 and 15 appear once each.
    p.valorPremio = refGems[static_cast<size_t>(NumAleatorio(static_cast<int32_t>(refGems.size())))];
    p.sprPremio = sprGems;
    p.corFundo = corLendario;
  }
  return p;
}

// Compares with the same key texts that tipoPerk holds. Any key not named here gets the double
// coin picture, so a new perk needs its own line. Returns a reference to a member, valid as long
// as the component lives.
const std::string& LootBoxManager::perkPicture(const std::string& perkKey) const {
  if (perkKey == "qtdSize") return sprSizePerk;
  if (perkKey == "qtdTime") return sprTimePerk;
  if (perkKey == "qtdSpeed") return sprSpeedPerk;
  return sprDoubleCoinPerk;
}

// The prize carries its own saved key, so coins, gems and perks need no separate cases here.
void LootBoxManager::RegistrarPremio(const Premio& p) { saved::anyInt(p.idPremio).add(p.valorPremio); }

// Gives 0 to max - 1, so a list size can be passed to get a valid index; max must be above 0,
// which means the prize tables must not be empty.
int32_t LootBoxManager::NumAleatorio(int32_t max) { return random().range(0, max); }

// These three only switch displays: they take no box and credit nothing. Scene data can bind them
// on their own, and each opening calls its own one last, when the cards are already filled.
void LootBoxManager::AnimBoxComum() { showOnlyChest(comumChest, epicChest, legendaryChest); }
void LootBoxManager::AnimLootBoxEpica() { showOnlyChest(epicChest, comumChest, legendaryChest); }
void LootBoxManager::AnimLootBoxLendaria() { showOnlyChest(legendaryChest, comumChest, epicChest); }

// Off, then on: restarts the display's card reveal even when it was showing.
void LootBoxManager::showOnlyChest(const Ref<GameObject>& shown, const Ref<GameObject>& hiddenA,
                                   const Ref<GameObject>& hiddenB) {
  setActiveIfPresent(shown, false);
  setActiveIfPresent(shown, true);
  // The other two are closed whatever was open before, so at most one chest display stays up.
  setActiveIfPresent(hiddenA, false);
  setActiveIfPresent(hiddenB, false);
}

void LootBoxManager::describe(TypeBuilder<LootBoxManager>& type) {
  type.field("comumChest", &LootBoxManager::comumChest)
      .field("epicChest", &LootBoxManager::epicChest)
      .field("legendaryChest", &LootBoxManager::legendaryChest)
      .field("telaAbrirBaus", &LootBoxManager::telaAbrirBaus)
      .field("imgPremioComum", &LootBoxManager::imgPremioComum)
      .field("imgsPremioEpic", &LootBoxManager::imgsPremioEpic)
      .field("imgsPremioLendario", &LootBoxManager::imgsPremioLendario)
      .field("bgPremioComum", &LootBoxManager::bgPremioComum)
      .field("bgsPremiosEpic", &LootBoxManager::bgsPremiosEpic)
      .field("bgsPremiosLendarios", &LootBoxManager::bgsPremiosLendarios)
      .field("txtPremioComum", &LootBoxManager::txtPremioComum)
      .field("txtPremiosEpic", &LootBoxManager::txtPremiosEpic)
      .field("txtPremiosLendario", &LootBoxManager::txtPremiosLendario)
      .field("sprCoins", &LootBoxManager::sprCoins)
      .field("sprGems", &LootBoxManager::sprGems)
      .field("sprSpeedPerk", &LootBoxManager::sprSpeedPerk)
      .field("sprTimePerk", &LootBoxManager::sprTimePerk)
      .field("sprSizePerk", &LootBoxManager::sprSizePerk)
      .field("sprDoubleCoinPerk", &LootBoxManager::sprDoubleCoinPerk)
      .field("corComum", &LootBoxManager::corComum)
      .field("corEpic", &LootBoxManager::corEpic)
      .field("corLendario", &LootBoxManager::corLendario)
      .field("somNegativo", &LootBoxManager::somNegativo)
      .op("AbrirLootBoxComum", &LootBoxManager::AbrirLootBoxComum)
      .op("AbrirLootBoxEpica", &LootBoxManager::AbrirLootBoxEpica)
      .op("AbrirLootBoxLendaria", &LootBoxManager::AbrirLootBoxLendaria)
      .op("AnimBoxComum", &LootBoxManager::AnimBoxComum)
      .op("AnimLootBoxEpica", &LootBoxManager::AnimLootBoxEpica)
      .op("AnimLootBoxLendaria", &LootBoxManager::AnimLootBoxLendaria);
}

}  // namespace ww
