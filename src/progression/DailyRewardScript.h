// The daily login reward: on the first start of its scene on a new calendar
// day it counts the day and pays one reward of a six-day cycle (XP, the
// speed, time, size and double-coins perks, then coins), shown on a panel
// with the running count of days played.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/EngineDoor.h"

namespace ww {

class DailyRewardScript : public Component {
 public:
  static void describe(TypeBuilder<DailyRewardScript>& type);  // scene-data fields and bound operations
  std::string sprXP, sprTCoins;  // sprite names of the reward pictures
  std::string sprPerkSpeed, sprPerkTime, sprPerkSize, sprPerkDoubleCoins;
  Color corSpeed, corTime, corSize, corDoubleCoins;
  std::vector<int32_t> premiosXP;      // each equally likely
  std::vector<int32_t> premiosTCoins;  // each equally likely
  Ref<GameObject> telaDailyReward;
  Ref<Text> txtRewardGanho;
  Ref<Text> txtDiasLogados;
  Ref<Image> imgReward;
  int32_t LevelCap = 50;
  std::string lingua;  // the system language, captured before the first frame

  void start() override;

  bool LogouOutroDia(const std::string& curDate);
  void DarRewardPlayer();
  void DarXP(int32_t xp);
  void DarCoins(int32_t qtdCoins);
  void DarPerk(const std::string& nomePerk, const std::string& nomeMsgPort, const std::string& nomeMsgIngles);
  void AtivarUI(const std::string& sprReward, Color cor);
  int32_t DevolverRandom(int32_t tamanho);

 private:
  int32_t pickFrom(const std::vector<int32_t>& amounts);
};

}  // namespace ww
