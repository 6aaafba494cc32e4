// Status area texts, bar and badges. Reads only; never writes a key.
#include "economy/MenuStatsScript.h"

#include <string>

#include "common/TextFormats.h"
#include "player_data/SavedKeys.h"
#include "platform/EngineDoor.h"

namespace ww {

namespace {

// Labels are optional: an unset one is skipped and the other texts are still written.
void setText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->setText(text);
}

// Switches the whole object that holds the image, so anything placed under the badge appears and
// disappears with it.
void setBadge(const Ref<Image>& badge, bool shown) {
  if (Image* image = badge.get()) image->gameObject().setActive(shown);
}

}  // namespace

// Everything is read from the saved values again each frame, so purchases, prizes and mission
// progress appear without any signal from the code that changed them.
void MenuStatsScript::lateUpdate() {
  AtualizarStats();
  ChecarQtdBaus();
}

void MenuStatsScript::AtualizarStats() {
  setText(txtCoins, ": " + groupedAmount(saved::coins.get()));
  setText(txtGems, ": " + groupedAmount(saved::gems.get()));
  const int32_t progress = saved::rewardProgress.get();
  // Both sides are made float first; an integer division would leave the bar at 0 until the target
  // is reached. Half of kRewardPoints fills 0.5 of the bar.
  if (Image* bar = slRewardMissions.get())
    bar->setFillAmount(static_cast<float>(progress) / static_cast<float>(kRewardPoints));
  // Uses the same target as the bar, so the badge appears at the moment the bar is full.
  setBadge(imgNotificacaoReward, progress >= kRewardPoints);
  ChecarSeTemMissaoDisponivel();
}

// A free slot (empty id) keeps its old progress and target, which must not count.
void MenuStatsScript::ChecarSeTemMissaoDisponivel() {
  // One finished mission is enough for the badge, so the loop stops at the first slot that has an
  // id and whose progress has reached its target.
  bool collectable = false;
  for (int slot = 0; slot < saved::kMissionSlots && !collectable; ++slot)
    collectable = !saved::missionId(slot).get().empty() &&
                  saved::missionProgress(slot).get() >= saved::missionTarget(slot).get();
  setBadge(imgNotificMissionAvailableToCollect, collectable);
}

// Keeps the counts in members as well as in the labels; the total is built from the values just
// read, so the four texts agree within a frame.
void MenuStatsScript::ChecarQtdBaus() {
  qtdComum = saved::boxesCommon.get();
  qtdEpic = saved::boxesEpic.get();
  qtdLendario = saved::boxesLegendary.get();
  // Added in 64 bits and then limited: two stocks of 2000000000 would overflow a 32-bit sum, but
  // here the total stops at 2147483647.
  qtdTotal = clampToInt32(int64_t{qtdComum} + qtdEpic + qtdLendario);
  setText(txtQtdTotaisBaus, std::to_string(qtdTotal) + "!");
  setText(txtQtdComum, std::to_string(qtdComum) + "!");
  setText(txtQtdEpic, std::to_string(qtdEpic) + "!");
  setText(txtQtdLendario, std::to_string(qtdLendario) + "!");
}

// Reads any saved integer by its key. It returns a value and is not among the operations bound
// below.
int32_t MenuStatsScript::DevolverPref(const std::string& id) { return saved::anyInt(id).get(); }

void MenuStatsScript::describe(TypeBuilder<MenuStatsScript>& type) {
  type.field("txtCoins", &MenuStatsScript::txtCoins)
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
}

}  // namespace ww
