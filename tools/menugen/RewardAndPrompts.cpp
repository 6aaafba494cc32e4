// Reward, rating and promotion panels, and the settings of the components
// that open them.
#include "RewardAndPrompts.h"

#include "MenuIds.h"
#include "OverlayCard.h"
#include "Palette.h"
#include "Widgets.h"

namespace menugen {

// Texts start empty and the icon is a placeholder; dailyRewardComponent() refers to them by id so
// that DailyRewardScript can fill them in.
Json RewardAndPrompts::dailyRewardOverlay() {
  Json children = Json::array({
      Widgets::value("txtDiasLogados", Place::at(0.5, 0, 440, 44, 0, 78), "", 32, true, "middleCenter", Palette::coinText),
      Widgets::node("imgReward", "Premio", Json::array({Place::at(0.5, 0, 140, 140, 0, 132).json(), Widgets::image("#FFFFFF", "icon/xp")})),
      Widgets::value("txtRewardGanho", Place::at(0.5, 0, 480, 56, 0, 284), "", 38),
      Widgets::textButton("btnPegarReward", "Pegar", Place::at(0.5, 1, 260, 84, 0, -20), Palette::play,
                          Json::array({Widgets::select(), Widgets::close(MenuIds::dailyReward)}), {"Pegar!", "Collect!"}, 36),
  });
  // No close id is passed, so the card has no corner button and "Pegar" is the one button that
  // closes it.
  return Widgets::overlay(MenuIds::dailyReward, "TelaDailyReward",
                          OverlayCard::card("cartaoReward", 600, 450, {"Recompensa diária", "Daily reward"}, children));
}

// Refers to the panel and to its widgets by the ids set in dailyRewardOverlay(), so the two must
// change together and be in the same scene. The perk sprites and colours equal those in
// PerkPanel's table.
Json RewardAndPrompts::dailyRewardComponent() {
  return {{"type", "DailyRewardScript"},
          {"sprXP", "icon/xp"},
          {"sprTCoins", "icon/coin"},
          {"sprPerkSpeed", "perk/speed"},
          {"sprPerkTime", "perk/time"},
          {"sprPerkSize", "perk/size/tornado"},
          {"sprPerkDoubleCoins", "perk/double_coins"},
          {"corSpeed", "#26C6DA"},
          {"corTime", "#42A5F5"},
          {"corSize", "#7CB342"},
          {"corDoubleCoins", "#FFCA28"},
          {"premiosXP", Json::array({150, 250, 400, 600})},
          {"premiosTCoins", Json::array({100, 150, 250, 500})},
          {"telaDailyReward", SceneJson::ref(MenuIds::dailyReward)},
          {"txtRewardGanho", SceneJson::ref("txtRewardGanho", "Text")},
          {"txtDiasLogados", SceneJson::ref("txtDiasLogados", "Text")},
          {"imgReward", SceneJson::ref("imgReward", "Image")},
          {"LevelCap", 50}};
}

// The three answers close the prompt themselves.
Json RewardAndPrompts::ratePromptOverlay() {
  // The buttons call RateUsScreen on the object with this id, so the list from serviceComponents()
  // has to be placed on that object.
  const std::string screen = MenuIds::services;
  // The two smaller answers share a line: 270 wide and centred at -145 and 145, they span -280 to
  // -10 and 10 to 280, leaving a gap of 20 between them.
  Json children = Json::array({
      Widgets::caption("", Place::at(0.5, 0, 560, 70, 0, 80), {"Sua nota na loja ajuda muito o jogo!", "A rating in the store helps the game a lot!"},
                       28, false),
      Widgets::textButton("btnAvaliar", "AvaliarAgora", Place::at(0.5, 0, 400, 80, 0, 168), Palette::action,
                          Json::array({Widgets::select(), SceneJson::call(screen, "RateUsScreen", "RatearAgora")}),
                          {"Avaliar agora", "Rate now"}, 34),
      Widgets::textButton("btnAvaliarDepois", "MaisTarde", Place::at(0.5, 0, 270, 76, -145, 270), Palette::neutral,
                          Json::array({Widgets::cancel(), SceneJson::call(screen, "RateUsScreen", "CliqueRatearDps")}),
                          {"Mais tarde", "Later"}, 28),
      Widgets::textButton("btnNuncaAvaliar", "NaoMostrar", Place::at(0.5, 0, 270, 76, 145, 270), Palette::neutral,
                          Json::array({Widgets::cancel(), SceneJson::call(screen, "RateUsScreen", "NaoMostrarNovamente")}),
                          {"Não pedir mais", "Don't ask again"}, 26),
  });
  // Without a close id there is no corner button, so the player leaves through one of the three
  // answers and RateUsScreen gets a call in each case.
  return Widgets::overlay(MenuIds::ratePrompt, "TelaDarRate",
                          OverlayCard::card("cartaoRate", 640, 380, {"Está gostando?", "Enjoying the game?"}, children));
}

// Both buttons go through InterCustomAd on the services object, so that component takes part in
// closing as well as in opening the store.
Json RewardAndPrompts::promoInterstitialOverlay() {
  const std::string promo = MenuIds::services;
  // Has the place, colour and icon of OverlayCard::closeButton(), but calls FecharAd instead of
  // switching the overlay off directly. Replacing it with the standard button would bypass that
  // call. A change to the look of the standard button has to be copied here.
  Json close = Widgets::button("", "Fechar", Place::at(1, 0, 80, 80, -12, 10), Palette::danger,
                               Json::array({Widgets::cancel(), SceneJson::call(promo, "InterCustomAd", "FecharAd")}),
                               Json::array({Widgets::icon("", Place::fill(18), "icon/close")}), "card");
  // The close button goes last, the same position OverlayCard::card() gives its own.
  Json children = Json::array({
      Widgets::icon("", Place::at(0.5, 0, 150, 150, 0, 84), "promo/game/play", Palette::action),
      Widgets::caption("", Place::at(0.5, 0, 620, 80, 0, 244), {"Empilhe blocos até as nuvens no nosso novo jogo!", "Stack blocks up to the clouds in our new game!"},
                       30, false),
      Widgets::textButton("btnBaixarPromo", "Baixar", Place::at(0.5, 1, 320, 84, 0, -20), Palette::play,
                          Json::array({Widgets::select(), SceneJson::call(promo, "InterCustomAd", "ClickAd")}),
                          {"Baixar grátis", "Get it free"}, 34),
      close,
  });
  // A close id here would add a second button on the same corner. Leaving it out also means the
  // title is laid out as if the corner were free, 652 wide instead of 516, so keep this title
  // short.
  return Widgets::overlay(MenuIds::promoInterstitial, "PopUpInter",
                          OverlayCard::card("cartaoInter", 700, 470, {"Novo jogo!", "New game!"}, children));
}

// This pop-up has no closing operation of its own: its close button is the
// overlay's switch.
Json RewardAndPrompts::promoOtherAppOverlay() {
  // Only "Ver na loja" calls OtherAppPromo; the other button closes the overlay by its id, without
  // involving the component.
  Json children = Json::array({
      Widgets::icon("", Place::at(0.5, 0, 120, 120, 0, 84), "promo/shop", Palette::info),
      Widgets::caption("", Place::at(0.5, 0, 560, 70, 0, 214), {"Conheça os outros jogos do nosso estúdio.", "Meet the other games from our studio."},
                       28, false),
      Widgets::textButton("btnVerJogos", "VerJogos", Place::at(0.5, 1, 280, 80, -150, -20), Palette::play,
                          Json::array({Widgets::select(), SceneJson::call(MenuIds::services, "OtherAppPromo", "ClickAd")}),
                          {"Ver na loja", "See the store"}, 30),
      Widgets::textButton("btnFecharPromo", "Fechar", Place::at(0.5, 1, 240, 80, 150, -20), Palette::neutral,
                          Json::array({Widgets::cancel(), Widgets::close(MenuIds::promoOtherApp)}), {"Agora não", "Not now"}, 30),
  });
  // No close id is needed, because btnFecharPromo already does what the corner button would do.
  return Widgets::overlay(MenuIds::promoOtherApp, "PopUpPromo",
                          OverlayCard::card("cartaoPromo", 640, 420, {"Mais jogos", "More games"}, children));
}

// Returns a list of components, not one as dailyRewardComponent() does, all meant for a single
// object. The prompts above find RateUsScreen, InterCustomAd and OtherAppPromo by the object's id
// plus the type name written here, so renaming a type means changing its buttons' calls too.
Json RewardAndPrompts::serviceComponents() {
  // TelaDarRate and the two popUpAd entries name the overlays these components open. The ids come
  // from MenuIds, the same constants the overlay methods above use, so both sides stay matched.
  return Json::array({
      // On desktop and web no platform setting applies, so the scene gives
      // the identifier the placements keep (they choose none of their own there).
      {{"type", "GoogleAd"}, {"isMenu", true}, {"adIDFinal", "whirlwind-banner-desktop"}},
      {{"type", "GoogleInterstitialAd"}, {"adIDFinal", "whirlwind-interstitial-desktop"}},
      {{"type", "InterstitialPacer"}, {"everyMatches", 3}},
      {{"type", "RateUsScreen"},
       {"LinkParaDarRateAndroid", kAndroidPackage},
       {"linkIDAppiPhone", kIosAppId},
       {"TelaDarRate", SceneJson::ref(MenuIds::ratePrompt)}},
      {{"type", "InterCustomAd"},
       {"popUpAd", SceneJson::ref(MenuIds::promoInterstitial)},
       {"linkAndroid", kPromoAndroid},
       {"linkIOS", kPromoIosId}},
      {{"type", "OtherAppPromo"},
       {"popUpAd", SceneJson::ref(MenuIds::promoOtherApp)},
       {"linkAndroid", kMoreGamesAndroid},
       {"linkIOS", kMoreGamesIos}},
  });
}

}  // namespace menugen
