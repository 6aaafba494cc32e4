// Economy component types: loot boxes and their card reveal, gem chests, the
// skins shop with its display and level gates, the perk and map offers, and
// the menu statistics.
// Folder depends on: common, player_data, shell, services (and platform/).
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
#include "platform/EngineDoor.h"

namespace ww {

void registerEconomyComponents() {
  TypeRegistry& r = TypeRegistry::global();
  r.addDescribed<LootBoxManager>("LootBoxManager");
  r.addDescribed<LootBoxOpener>("LootBoxOpener");
  r.addDescribed<BuyChestWithGem>("BuyChestWithGem");
  r.addDescribed<ScriptCompraSkins>("ScriptCompraSkins");
  r.addDescribed<SelecionadorTornadosMenu>("SelecionadorTornadosMenu");
  r.addDescribed<UnlockerScript>("UnlockerScript");
  r.addDescribed<ComprarPerk>("ComprarPerk");
  r.addDescribed<BuyMapScript>("BuyMapScript");
  r.addDescribed<MenuStatsScript>("MenuStatsScript");
  r.addDescribed<StatsScript>("StatsScript");
  r.addDescribed<CarregarRecordeTempo>("CarregarRecordeTempo");
}

}  // namespace ww
