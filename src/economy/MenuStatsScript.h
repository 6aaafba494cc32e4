// The menu's status area, redrawn from the saved state every frame: coin and
// gem balances, boxes in stock by rarity, the big mission reward's bar and
// badge, and the badge for a completed mission waiting to be collected.
#pragma once
#include <cstdint>
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

class MenuStatsScript : public Component {
 public:
  static void describe(TypeBuilder<MenuStatsScript>& type);  // scene-data fields and bound operations
  // The missions board pays its big reward from this many points on.
  static constexpr int32_t kRewardPoints = 30;

  Ref<Text> txtCoins;
  Ref<Text> txtGems;
  Ref<Text> txtQtdTotaisBaus;
  Ref<Text> txtQtdComum;
  Ref<Text> txtQtdEpic;
  Ref<Text> txtQtdLendario;
  Ref<Image> slRewardMissions;
  Ref<Image> imgNotificacaoReward;
  Ref<Image> imgNotificMissionAvailableToCollect;
  int32_t qtdTotal = 0;
  int32_t qtdComum = 0;
  int32_t qtdEpic = 0;
  int32_t qtdLendario = 0;

  void lateUpdate() override;

  void AtualizarStats();
  void ChecarQtdBaus();
  void ChecarSeTemMissaoDisponivel();
  int32_t DevolverPref(const std::string& id);
};

}  // namespace ww
