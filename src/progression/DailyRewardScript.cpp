// The day check and the six-day reward cycle of the daily login reward.
#include "progression/DailyRewardScript.h"

#include "common/Device.h"
#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"
#include "progression/DayText.h"
#include "progression/LevelRule.h"

namespace ww {

// Pays one login reward when the saved date differs from today's. The language is captured first
// because the reward and day texts depend on it. LogouOutroDia then counts and saves the day, and
// a true answer leads to DarRewardPlayer, which picks the reward from that count, credits it and
// has AtivarUI open the panel. The count must rise before the choice: a first day counts as 1 and
// pays XP.
void DailyRewardScript::start() {
  lingua = systemLanguage();
  if (LogouOutroDia(todayText())) DarRewardPlayer();
}

// Asking also records the day, so a second call with the same date returns false. The daily
// missions keep their date under a separate key, so neither check uses up the other's day.
bool DailyRewardScript::LogouOutroDia(const std::string& curDate) {
  if (saved::lastDay.get() == curDate) return false;
  // Only days with play count; a gap neither adds days nor resets the count.
  saved::daysPlayed.add(1);
  saved::lastDay.set(curDate);
  return true;
}

void DailyRewardScript::DarRewardPlayer() {
  // The remainder walks the cycle: day 1 pays XP, day 5 double coins, day 6 leaves 0 and falls to
  // the coins in default, and day 7 starts over with XP.
  switch (saved::daysPlayed.get() % 6) {
    case 1:
      DarXP(pickFrom(premiosXP));
      AtivarUI(sprXP, Color::white());
      return;
    case 2:
      // The first argument selects the saved stock and stays the same in both languages; the other
      // two are only shown.
      DarPerk("Speed", "Velocidade", "Speed");
      AtivarUI(sprPerkSpeed, corSpeed);
      return;
    case 3:
      DarPerk("Time", "Tempo", "Time");
      AtivarUI(sprPerkTime, corTime);
      return;
    case 4:
      DarPerk("Size", "Tamanho", "Size");
      AtivarUI(sprPerkSize, corSize);
      return;
    case 5:
      DarPerk("DoubleCoins", "Dobro de Moedas", "Double Coins");
      AtivarUI(sprPerkDoubleCoins, corDoubleCoins);
      return;
    default:
      DarCoins(pickFrom(premiosTCoins));
      AtivarUI(sprTCoins, Color::white());
      return;
  }
}

void DailyRewardScript::DarXP(int32_t xp) {
  if (txtRewardGanho) txtRewardGanho->setText("XP " + std::to_string(xp) + "!");
  // LevelRule::pay stops when it reaches the cap from below, but an award that starts at level 50
  // could go on to 51, so it is refused here.
  if (saved::level.get() == LevelCap || xp == 0) return;
  // One prize can cross several levels: 1600 XP at level 0 with no XP spends 500, then 1000, and
  // leaves 100 in level 2.
  LevelRule::pay(xp, LevelCap);
}

void DailyRewardScript::DarCoins(int32_t qtdCoins) {
  saved::coins.add(qtdCoins);
  if (txtRewardGanho) txtRewardGanho->setText("TCoins " + std::to_string(qtdCoins) + "!");
}

void DailyRewardScript::DarPerk(const std::string& nomePerk, const std::string& nomeMsgPort,
                                const std::string& nomeMsgIngles) {
  saved::perkStock(nomePerk).add(1);
  if (txtRewardGanho) txtRewardGanho->setText("Perk " + (isPortuguese(lingua) ? nomeMsgPort : nomeMsgIngles) + "!");
}

void DailyRewardScript::AtivarUI(const std::string& sprReward, Color cor) {
  if (txtDiasLogados)
    txtDiasLogados->setText((isPortuguese(lingua) ? "Dia " : "Day ") + std::to_string(saved::daysPlayed.get()) + "!");
  // All rewards share this image, so colour and sprite are set together.
  if (imgReward) {
    imgReward->setColor(cor);
    imgReward->setSprite(sprReward);
  }
  // Opened last, when texts and picture are already in place.
  if (telaDailyReward) telaDailyReward->setActive(true);
}

// The upper bound is excluded, so a size of 4 gives 0 to 3, each a valid index.
int32_t DailyRewardScript::DevolverRandom(int32_t tamanho) { return random().range(0, tamanho); }

int32_t DailyRewardScript::pickFrom(const std::vector<int32_t>& amounts) {
  // An empty list in the scene pays nothing rather than reading past its end.
  if (amounts.empty()) return 0;
  return amounts[static_cast<size_t>(DevolverRandom(static_cast<int32_t>(amounts.size())))];
}

void DailyRewardScript::describe(TypeBuilder<DailyRewardScript>& type) {
  // LevelCap is listed, so a scene can replace the default of 50; lingua is not, because start
  // sets it.
  type.field("sprXP", &DailyRewardScript::sprXP)
      .field("sprTCoins", &DailyRewardScript::sprTCoins)
      .field("sprPerkSpeed", &DailyRewardScript::sprPerkSpeed)
      .field("sprPerkTime", &DailyRewardScript::sprPerkTime)
      .field("sprPerkSize", &DailyRewardScript::sprPerkSize)
      .field("sprPerkDoubleCoins", &DailyRewardScript::sprPerkDoubleCoins)
      .field("corSpeed", &DailyRewardScript::corSpeed)
      .field("corTime", &DailyRewardScript::corTime)
      .field("corSize", &DailyRewardScript::corSize)
      .field("corDoubleCoins", &DailyRewardScript::corDoubleCoins)
      .field("premiosXP", &DailyRewardScript::premiosXP)
      .field("premiosTCoins", &DailyRewardScript::premiosTCoins)
      .field("telaDailyReward", &DailyRewardScript::telaDailyReward)
      .field("txtRewardGanho", &DailyRewardScript::txtRewardGanho)
      .field("txtDiasLogados", &DailyRewardScript::txtDiasLogados)
      .field("imgReward", &DailyRewardScript::imgReward)
      .field("LevelCap", &DailyRewardScript::LevelCap);
}

}  // namespace ww
