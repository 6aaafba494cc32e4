// Progression component types: levels, daily missions and their counting,
// the daily login reward.
// Folder depends on: common, player_data, shell (and platform/).
#include "progression/ProgressionComponents.h"

#include "platform/core/TypeRegistry.h"
#include "progression/DailyMissionsCollect.h"
#include "progression/DailyMissionsManager.h"
#include "progression/DailyRewardScript.h"
#include "progression/LevelSystemCalculator.h"
#include "progression/MissionCompletedPopUp.h"

namespace ww {
namespace {

void registerMissionComponents(TypeRegistry& r) {
  r.add<MissionCompletedPopUp>("MissionCompletedPopUp")
      .field("popUps", &MissionCompletedPopUp::popUps)
      .field("txtsMissao", &MissionCompletedPopUp::txtsMissao)
      .field("somCompletou", &MissionCompletedPopUp::somCompletou)
      .op("AtivarPopUp", &MissionCompletedPopUp::AtivarPopUp);
  // The catalogue is built by code, never by scene data.
  r.add<DailyMissionsManager>("DailyMissionsManager")
      .op("RegistrarNovasMissoes", &DailyMissionsManager::RegistrarNovasMissoes)
      .op("RegistrarMissaoEm", &DailyMissionsManager::RegistrarMissaoEm);
  using C = DailyMissionsCollect;
  r.add<C>("DailyMissionsCollect")
      .field("imgNotificacao", &C::imgNotificacao)
      .field("btnBigReward", &C::btnBigReward)
      .field("somNotific", &C::somNotific)
      .field("somCollectPrize", &C::somCollectPrize)
      .field("somCollectBigPrize", &C::somCollectBigPrize)
      .field("btnsCollect", &C::btnsCollect)
      .field("btnsPressToSkip", &C::btnsPressToSkip)
      .field("slMissoes", &C::slMissoes)
      .field("imgPremio", &C::imgPremio)
      .field("crdMissao", &C::crdMissao)
      .field("slBigReward", &C::slBigReward)
      .field("txtPorcentBigPrize", &C::txtPorcentBigPrize)
      .field("txtMissao", &C::txtMissao)
      .field("txtProgressMission", &C::txtProgressMission)
      .field("txtPrecoPegarMissao", &C::txtPrecoPegarMissao)
      .field("corTemDinheiro", &C::corTemDinheiro)
      .field("corNaoTemDinheiro", &C::corNaoTemDinheiro)
      .field("corSemMissao", &C::corSemMissao)
      .field("corMissaoComum", &C::corMissaoComum)
      .field("corMissaoEpic", &C::corMissaoEpic)
      .field("corMissaoLendaria", &C::corMissaoLendaria)
      .field("crdsMissao", &C::crdsMissao)
      .field("crdsVolteAmanha", &C::crdsVolteAmanha)
      .field("sprCoin", &C::sprCoin)
      .field("sprComumChest", &C::sprComumChest)
      .field("sprEpicChest", &C::sprEpicChest)
      .op("PreencherUI", &C::PreencherUI)
      .op("ColetarMissao", &C::ColetarMissao)
      .op("PedirNovaMissao", &C::PedirNovaMissao)
      .op("CollectBigReward", &C::CollectBigReward)
      .op("AtivarNotificacao", &C::AtivarNotificacao);
}

void registerLevelComponents(TypeRegistry& r) {
  using L = LevelSystemCalculator;
  r.add<L>("LevelSystemCalculator")
      .field("txtXPWon", &L::txtXPWon)
      .field("txtLevelAtual", &L::txtLevelAtual)
      .field("txtProxLevel", &L::txtProxLevel)
      .field("txtXPBarra", &L::txtXPBarra)
      .field("sliderLevel", &L::sliderLevel)
      .field("LevelCap", &L::LevelCap)
      .field("bonusLevelXP", &L::bonusLevelXP)
      .field("anim", &L::anim)
      .field("isTimer", &L::isTimer)
      .field("niveisSubiu", &L::niveisSubiu)
      .field("primeiroValorSlider", &L::primeiroValorSlider)
      .op("DarGameOver", &L::DarGameOver)
      .op("RewardXP", &L::RewardXP);
}

void registerRewardComponents(TypeRegistry& r) {
  using D = DailyRewardScript;
  r.add<D>("DailyRewardScript")
      .field("sprXP", &D::sprXP)
      .field("sprTCoins", &D::sprTCoins)
      .field("sprPerkSpeed", &D::sprPerkSpeed)
      .field("sprPerkTime", &D::sprPerkTime)
      .field("sprPerkSize", &D::sprPerkSize)
      .field("sprPerkDoubleCoins", &D::sprPerkDoubleCoins)
      .field("corSpeed", &D::corSpeed)
      .field("corTime", &D::corTime)
      .field("corSize", &D::corSize)
      .field("corDoubleCoins", &D::corDoubleCoins)
      .field("premiosXP", &D::premiosXP)
      .field("premiosTCoins", &D::premiosTCoins)
      .field("telaDailyReward", &D::telaDailyReward)
      .field("txtRewardGanho", &D::txtRewardGanho)
      .field("txtDiasLogados", &D::txtDiasLogados)
      .field("imgReward", &D::imgReward)
      .field("LevelCap", &D::LevelCap);
}

}  // namespace

void registerProgressionComponents() {
  auto& r = TypeRegistry::global();
  registerLevelComponents(r);
  registerMissionComponents(r);
  registerRewardComponents(r);
}

}  // namespace ww
