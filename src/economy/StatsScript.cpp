// Level text and bar; the experience a level needs follows the level rule
// (500 to leave level 0, level x 1000 above it).
#include "economy/StatsScript.h"

#include <string>

#include "player_data/SavedKeys.h"
#include "platform/EngineDoor.h"

namespace ww {

void StatsScript::lateUpdate() { CarregarDados(); }

void StatsScript::CarregarDados() {
  const int32_t level = saved::level.get();
  if (Text* label = txtNivelAtual.get()) label->setText("LvL. " + std::to_string(level));
  Image* bar = sliderXP.get();
  if (!bar) return;
  if (level == maxLevel) {
    bar->setFillAmount(1.0f);
    return;
  }
  const float needed = level == 0 ? 500.0f : static_cast<float>(static_cast<int64_t>(level) * 1000);
  bar->setFillAmount(static_cast<float>(saved::xp.get()) / needed);
}

void StatsScript::describe(TypeBuilder<StatsScript>& type) {
  type.field("txtNivelAtual", &StatsScript::txtNivelAtual)
      .field("sliderXP", &StatsScript::sliderXP)
      .field("maxLevel", &StatsScript::maxLevel)
      .op("CarregarDados", &StatsScript::CarregarDados);
}

}  // namespace ww
