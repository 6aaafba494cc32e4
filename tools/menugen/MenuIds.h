// The object ids that join the menu's pieces: widgets built in one panel and
// read or written by components that live on the menu's long-lived objects.
// Ids used only inside one panel stay in that panel's builder.
#pragma once
#include <string>

namespace menugen {

struct MenuIds {
  // long-lived objects
  static constexpr const char* menu = "menu";              // the main/shop view switch
  static constexpr const char* systems = "sistemas";       // progression, economy and settings glue
  static constexpr const char* services = "servicos";      // ads, rating prompt, promotions
  static constexpr const char* missionManager = "gerenteMissoes";
  static constexpr const char* cameraMenu = "cameraMenu";
  static constexpr const char* cameraShop = "cameraLoja";
  static constexpr const char* mainView = "telaMain";
  static constexpr const char* shopView = "telaLoja";

  // status bar
  static constexpr const char* level = "txtNivelAtual";
  static constexpr const char* xpFill = "sliderXP";
  static constexpr const char* coins = "txtCoins";
  static constexpr const char* gems = "txtGems";

  // main view
  static constexpr const char* boxTotal = "txtQtdTotaisBaus";
  static constexpr const char* rewardFill = "slRewardMissions";
  static constexpr const char* rewardBadge = "imgNotificacaoReward";
  static constexpr const char* missionBadge = "imgNotificMissao";
  static constexpr const char* newMissionsToast = "imgNotificacao";

  // overlays
  static constexpr const char* missionsBoard = "painelMissoes";
  static constexpr const char* boxScreen = "painelBaus";
  static constexpr const char* boxSelection = "telaAbrirBaus";
  static constexpr const char* perkScreen = "painelPerks";
  static constexpr const char* settings = "painelConfig";
  static constexpr const char* dailyReward = "telaDailyReward";
  static constexpr const char* ratePrompt = "TelaDarRate";
  static constexpr const char* promoInterstitial = "popUpInter";
  static constexpr const char* promoOtherApp = "popUpPromo";

  // shop
  static constexpr const char* skinPrice = "txtPreco";
  static constexpr const char* skinAction = "txtBtnComprar";
  static constexpr const char* recordCity = "txtRecorde";
  static constexpr const char* recordMega = "txtRecordeMegaCity";

  static std::string indexed(const char* base, int n) { return std::string(base) + std::to_string(n); }
};

}  // namespace menugen
