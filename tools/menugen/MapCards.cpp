// Play cards and loading cards: each map's card, its lock or level gate,
// and the card that covers the menu while the map loads.
#include "MapCards.h"

#include "MenuIds.h"
#include "Palette.h"
#include "Widgets.h"

namespace menugen {

namespace {

// Three cards and two gaps make the column 3 * 128 + 2 * 18 = 420 high, the height column() gives
// it.
constexpr double kCardWidth = 340;
constexpr double kCardHeight = 128;
constexpr double kCardGap = 18;

// Rows step by 128 + 18 = 146, so rows 0, 1 and 2 start at y = 0, 146 and 292. The card builders
// pass their own row number, so moving a card means changing it there.
Place cardPlace(int row) { return Place::at(0.5, 0, kCardWidth, kCardHeight, 0, row * (kCardHeight + kCardGap)); }

// Shared by the play button that refers to the loading card and the loading card that takes the
// id, so the two can't drift apart.
std::string loaderCardId(const std::string& key) { return "crdCarregamento" + key; }

}  // namespace

const MapCards::Map& MapCards::city() {
  static const Map map{"City", "City", {"Cidade", "City"}, {"Partida de 2:15", "A 2:15 match"}, "#2E7D32"};
  return map;
}

// The scene and the key differ here: the loader opens MegaCity, while the ids end in Mega, as in
// crdCarregamentoMega. The time attack does the same with FreeMode1 and Free.
const MapCards::Map& MapCards::megaCity() {
  static const Map map{"MegaCity", "Mega", {"Megacidade", "MegaCity"}, {"O dobro de cidade", "Twice the city"}, "#1565C0"};
  return map;
}

// The subtitle is a label with its value missing; timeAttackCard puts the best time next to it.
const MapCards::Map& MapCards::timeAttack() {
  static const Map map{"FreeMode1", "Free", {"Contrarrelógio", "Time attack"}, {"Melhor tempo:", "Best time:"}, "#AD1457"};
  return map;
}

Json MapCards::column() {
  Json components = Json::array({Place::at(1, 0.5, kCardWidth, 3 * kCardHeight + 2 * kCardGap, -20, 40).json(),
                                 {{"type", "LeanTweanerListAnimator"}, {"tipoAnim", "easeOutBack"}, {"delayOfNextCard", 0.08}}});
  return Widgets::node("mapas", "Mapas", components, Json::array({cityCard(), megaCityCard(), timeAttackCard()}));
}

// The whole card is the button: a big target for a thumb.
Json MapCards::playButton(const Map& map, const std::string& id, Json extraChildren) {
  Json children = Json::array({
      Widgets::caption("", Place::at(0, 0, 300, 52, 20, 14), map.title, 34, true, "middleLeft"),
      Widgets::caption("", Place::at(0, 1, 240, 36, 20, -16), map.subtitle, 22, false, "middleLeft", Palette::textSoft),
      Widgets::icon("", Place::at(1, 1, 56, 56, -16, -12), "icon/play"),
  });
  for (Json& c : extraChildren) children.push_back(std::move(c));
  // The button fills its parent, which suits the two maps that wrap it in an unlocked face;
  // cityCard has no such wrapper and replaces the place. The button's id goes to onPlay because
  // the ScreenLoader to be called is added to this very button.
  Json button = Widgets::button(id, "Jogar" + map.key, Place::fill(), map.color, onPlay(id), children, "card");
  // These three references reach into another canvas: loadingCard builds the card, the bar's fill
  // and the percentage text with the same key at the end of their ids. The bar reference is to the
  // fill, barraCarregando, and not to its background, barraFundo.
  button["components"].push_back({{"type", "ScreenLoader"},
                                  {"crdCarregamento", SceneJson::ref(loaderCardId(map.key))},
                                  {"sl", SceneJson::ref("barraCarregando" + map.key, "Image")},
                                  {"txt", SceneJson::ref("txtCarregando" + map.key, "Text")},
                                  {"cena", map.scene}});
  return button;
}

// loaderId has to name the object that carries the ScreenLoader, which is the play button itself.
// The load is listed last, after the click sound and the interstitial's turn.
Json MapCards::onPlay(const std::string& loaderId) {
  return Json::array({Widgets::select(), SceneJson::call(MenuIds::services, "InterstitialPacer", "ShowEveryFewMatches"),
                      SceneJson::call(loaderId, "ScreenLoader", "IrParaJogo")});
}

Json MapCards::cityCard() {
  Json card = playButton(city(), "btnJogarCity");
  // Overwrites the Place::fill that playButton asked for, since this button sits straight in the
  // column and has to take row 0 itself. It counts on the place being the first component of a
  // button.
  card["components"][0] = cardPlace(0).json();
  return card;
}

Json MapCards::megaCityCard() {
  const Map& map = megaCity();
  Json unlocked = Widgets::node("megaDesbloqueado", "Desbloqueado", Json::array({Place::fill().json()}),
                                Json::array({playButton(map, "btnJogarMega")}));
  // The click goes to BuyMapScript on the card, not on this button. The card is the parent of both
  // faces, so the script stays active whichever face is hidden.
  Json buy = Widgets::button("btnComprarMega", "Comprar", Place::at(1, 1, 170, 64, -14, -12), Palette::action,
                             Json::array({Widgets::select(), SceneJson::call("cartaoMega", "BuyMapScript", "CliqueBotaoCompraMapa")}),
                             Json::array({Widgets::icon("", Place::at(0, 0.5, 44, 44, 12, 0), "icon/coin"),
                                          Widgets::value("txtValorMega", Place::at(1, 0.5, 100, 50, -12, 0), "500", 34, true,
                                                         "middleRight")}));
  // The hint ends at x = 16 + 136 = 152 and the buy button starts at 340 - 14 - 170 = 156, so only
  // 4 units part them; a wider hint would run under the button.
  Json hint = Widgets::caption("", Place::at(0, 1, 136, 56, 16, -12), {"Compre para jogar", "Buy it to play"}, 20, false,
                               "middleLeft", Palette::textSoft);
  Json locked = lockedFace("megaBloqueado", map, Json::array({hint, buy}));
  // The card node takes the row and the faces fill it, so swapping faces leaves the layout alone.
  // BuyMapScript is given both faces, the play button and the price label by id.
  Json components = Json::array({cardPlace(1).json(),
                                 {{"type", "BuyMapScript"},
                                  {"btnIrParaMapa", SceneJson::ref("btnJogarMega", "Button")},
                                  {"nomeMapa", "MegaCity"},
                                  {"unlockedStuff", SceneJson::ref("megaDesbloqueado")},
                                  {"lockedStuff", SceneJson::ref("megaBloqueado")},
                                  {"txtValorMapa", SceneJson::ref("txtValorMega", "Text")},
                                  {"valorMapa", kMegaCityPrice}}});
  return Widgets::node("cartaoMega", "CartaoMegaCity", components, Json::array({unlocked, locked}));
}

Json MapCards::timeAttackCard() {
  const Map& map = timeAttack();
  // Sits on the subtitle's line, with the same height and bottom offset, to the right of its "Best
  // time:" label. It ends at 176 + 90 = 266, just short of the play icon at 340 - 16 - 56 = 268.
  // Passed as an extra child of the play button, it is hidden together with the unlocked face.
  Json best = Widgets::node("recordeFreeMode1", "MelhorTempo",
                            Json::array({Place::at(0, 1, 90, 36, 176, -16).json(),
                                         Widgets::text("0:00", 26, "middleLeft", true, Palette::coinText),
                                         {{"type", "CarregarRecordeTempo"}, {"NomeFase", "FreeMode1"}}}));
  Json unlocked = Widgets::node("freeDesbloqueado", "Desbloqueado", Json::array({Place::fill().json()}),
                                Json::array({playButton(map, "btnJogarFree", Json::array({best}))}), false);
  // The text is made from the same constant that LevelToUnlock gets below, so the level promised
  // and the level tested agree: with kTimeAttackLevel at 2 it reads "Unlocks at level 2".
  Json gate = Widgets::caption("", Place::at(1, 1, 300, 56, -14, -12),
                               {"Libera no nível " + std::to_string(kTimeAttackLevel), "Unlocks at level " + std::to_string(kTimeAttackLevel)},
                               24, true, "middleRight", Palette::coinText);
  Json locked = lockedFace("freeBloqueado", map, Json::array({gate}));
  // lockedFace returns a visible face, which MegaCity uses as it is. Here both faces start hidden,
  // so neither flashes up before UnlockerScript has chosen between them.
  locked["active"] = false;
  Json components = Json::array({cardPlace(2).json(),
                                 {{"type", "UnlockerScript"},
                                  {"showOnLocked", SceneJson::ref("freeBloqueado")},
                                  {"showOnUnlocked", SceneJson::ref("freeDesbloqueado")},
                                  {"LevelToUnlock", kTimeAttackLevel}}});
  return Widgets::node("cartaoFree", "CartaoFreeMode1", components, Json::array({unlocked, locked}));
}

// The face of a card that can't be played yet: its name under a lock.
Json MapCards::lockedFace(const std::string& id, const Map& map, Json extra) {
  // The face has no click action of its own; what can be pressed on it comes in through extra, as
  // MegaCity's buy button does. The title starts at x = 70, clear of the lock, which ends at 16 +
  // 44 = 60.
  Json children = Json::array({
      Widgets::icon("", Place::at(0, 0, 44, 44, 16, 12), "icon/lock", Palette::textSoft),
      Widgets::caption("", Place::at(0, 0, 250, 40, 70, 12), map.title, 30, true, "middleLeft", Palette::textSoft),
  });
  for (Json& c : extra) children.push_back(std::move(c));
  return Widgets::node(id, "Bloqueado", Json::array({Place::fill().json(), Widgets::image("#263245FF", "card")}), children);
}

// A canvas of its own with sort order 10, so that a loading card covers the main view and its open
// overlays, which share a canvas at 0. It holds one card for each map that has a play button.
Json MapCards::loadingCanvas() {
  Json canvas = {{"type", "Canvas"}, {"referenceResolution", SceneJson::vec2(1280, 720)}, {"matchWidthOrHeight", 0.5},
                 {"sortOrder", 10}};
  return Widgets::node("carregamentos", "Carregamentos", Json::array({canvas, Place::fill().json()}),
                       Json::array({loadingCard(city()), loadingCard(megaCity()), loadingCard(timeAttack())}));
}

// Covers everything while the map loads, so a second press can't land.
Json MapCards::loadingCard(const Map& map) {
  // The ids of the fill and the text are the ones the map's ScreenLoader refers to, so they have
  // to change together with playButton. The "0.00% " is what shows until the text is first
  // written.
  Json children = Json::array({
      Widgets::caption("", Place::at(0.5, 0.5, 900, 60, 0, -150), {"Carregando", "Loading"}, 34, false, "middleCenter",
                       Palette::textSoft),
      Widgets::caption("", Place::at(0.5, 0.5, 900, 100, 0, -80), map.title, 80, true),
      Widgets::bar("barraFundo" + map.key, "barraCarregando" + map.key, Place::at(0.5, 0.5, 760, 34, 0, 40), Palette::action),
      Widgets::value("txtCarregando" + map.key, Place::at(0.5, 0.5, 400, 50, 0, 96), "0.00% ", 30),
      Widgets::caption("", Place::at(0.5, 1, 1000, 60, 0, -60),
                       {"Dica: destrua as coisas pequenas primeiro para crescer.", "Tip: wreck the small things first to grow."},
                       26, false, "middleCenter", Palette::textSoft),
  });
  // Built hidden, under the id that the play button hands to its ScreenLoader as crdCarregamento.
  return Widgets::node(loaderCardId(map.key), "Carregando" + map.key,
                       Json::array({Place::fill().json(), Widgets::image(Palette::loading, "", true)}), children, false);
}

}  // namespace menugen
