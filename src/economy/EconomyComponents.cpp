// Economy component types: loot boxes and their card reveal, gem chests, the
// skins shop with its display and level gates, the perk and map offers, and
// the menu statistics.
#include "economy/EconomyComponents.h"

#include "economy/BuyChestWithGem.h"
#include "economy/BuyMapScript.h"
#include "economy/CarregarRecordeTempo.h"
#include "economy/ComprarPerk.h"
#include "economy/LootBoxManager.h"
#include "economy/LootBoxOpener.h"
#include "economy/MenuStatsScript.h"
#include "economy/ScriptCompraSkins.h"
#include "economy/SelecionadorTornadosMenu.h"
#include "economy/StatsScript.h"
#include "economy/UnlockerScript.h"
#include "platform/core/TypeRegistry.h"

namespace ww {

void registerEconomyComponents() {
  auto& r = TypeRegistry::global();

  r.add<LootBoxManager>("LootBoxManager")
      .field("comumChest", &LootBoxManager::comumChest)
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

  r.add<LootBoxOpener>("LootBoxOpener")
      .field("btnColetar", &LootBoxOpener::btnColetar)
      .field("somAbriu", &LootBoxOpener::somAbriu)
      .field("somCrdPopUp", &LootBoxOpener::somCrdPopUp)
      .field("crds", &LootBoxOpener::crds);

  r.add<BuyChestWithGem>("BuyChestWithGem")
      .field("txtGemValue", &BuyChestWithGem::txtGemValue)
      .field("corTemGems", &BuyChestWithGem::corTemGems)
      .field("corNaoTemGems", &BuyChestWithGem::corNaoTemGems)
      .field("idBau", &BuyChestWithGem::idBau)
      .field("valorBau", &BuyChestWithGem::valorBau)
      .field("somComprar", &BuyChestWithGem::somComprar)
      .field("somNegativo", &BuyChestWithGem::somNegativo)
      .op("CliqueComprar", &BuyChestWithGem::CliqueComprar)
      .op("AtualizarUI", &BuyChestWithGem::AtualizarUI);

  r.add<ScriptCompraSkins>("ScriptCompraSkins")
      .field("tornados", &ScriptCompraSkins::tornados)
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

  r.add<SelecionadorTornadosMenu>("SelecionadorTornadosMenu")
      .field("Tornados", &SelecionadorTornadosMenu::Tornados)
      .field("precos", &SelecionadorTornadosMenu::precos)
      .field("isMenu", &SelecionadorTornadosMenu::isMenu);

  r.add<UnlockerScript>("UnlockerScript")
      .field("showOnLocked", &UnlockerScript::showOnLocked)
      .field("showOnUnlocked", &UnlockerScript::showOnUnlocked)
      .field("LevelToUnlock", &UnlockerScript::LevelToUnlock);

  r.add<ComprarPerk>("ComprarPerk")
      .field("txtQtdPerks", &ComprarPerk::txtQtdPerks)
      .field("txtPrecoPerk", &ComprarPerk::txtPrecoPerk)
      .field("precoPerk", &ComprarPerk::precoPerk)
      .field("nomePerk", &ComprarPerk::nomePerk)
      .field("corTemDinheiro", &ComprarPerk::corTemDinheiro)
      .field("corNaoTemDinheiro", &ComprarPerk::corNaoTemDinheiro)
      .op("CliqueComprarPerk", &ComprarPerk::CliqueComprarPerk)
      .op("CarregarDados", &ComprarPerk::CarregarDados)
      .op("AtualizarPrecos", &ComprarPerk::AtualizarPrecos);

  r.add<BuyMapScript>("BuyMapScript")
      .field("btnIrParaMapa", &BuyMapScript::btnIrParaMapa)
      .field("nomeMapa", &BuyMapScript::nomeMapa)
      .field("unlockedStuff", &BuyMapScript::unlockedStuff)
      .field("lockedStuff", &BuyMapScript::lockedStuff)
      .field("txtValorMapa", &BuyMapScript::txtValorMapa)
      .field("valorMapa", &BuyMapScript::valorMapa)
      .op("CliqueBotaoCompraMapa", &BuyMapScript::CliqueBotaoCompraMapa)
      .op("CarregarDados", &BuyMapScript::CarregarDados);

  r.add<MenuStatsScript>("MenuStatsScript")
      .field("txtCoins", &MenuStatsScript::txtCoins)
      .field("txtGems", &MenuStatsScript::txtGems)
      .field("txtQtdTotaisBaus", &MenuStatsScript::txtQtdTotaisBaus)
      .field("txtQtdComum", &MenuStatsScript::txtQtdComum)
      .field("txtQtdEpic", &MenuStatsScript::txtQtdEpic)
      .field("txtQtdLendario", &MenuStatsScript::txtQtdLendario)
      .field("slRewardMissions", &MenuStatsScript::slRewardMissions)
      .field("imgNotificacaoReward", &MenuStatsScript::imgNotificacaoReward)
      .field("imgNotificMissionAvailableToCollect", &MenuStatsScript::imgNotificMissionAvailableToCollect)
      .op("AtualizarStats", &MenuStatsScript::AtualizarStats)
      .op("ChecarQtdBaus", &MenuStatsScript::ChecarQtdBaus)
      .op("ChecarSeTemMissaoDisponivel", &MenuStatsScript::ChecarSeTemMissaoDisponivel);

  r.add<StatsScript>("StatsScript")
      .field("txtNivelAtual", &StatsScript::txtNivelAtual)
      .field("sliderXP", &StatsScript::sliderXP)
      .field("maxLevel", &StatsScript::maxLevel)
      .op("CarregarDados", &StatsScript::CarregarDados);

  r.add<CarregarRecordeTempo>("CarregarRecordeTempo")
      .field("NomeFase", &CarregarRecordeTempo::NomeFase)
      .op("CarregarUI", &CarregarRecordeTempo::CarregarUI);
}

}  // namespace ww
