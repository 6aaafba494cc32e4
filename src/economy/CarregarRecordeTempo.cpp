// Best-time label.
#include "economy/CarregarRecordeTempo.h"

#include "common/TextFormats.h"
#include "platform/ui/Text.h"
#include "player_data/SavedKeys.h"

namespace ww {

void CarregarRecordeTempo::onEnable() { CarregarUI(); }

void CarregarRecordeTempo::CarregarUI() {
  Text* label = gameObject().getComponent<Text>();
  if (!label) return;
  label->setText(NiceTimer(saved::recordKey(NomeFase).get()));
}

std::string CarregarRecordeTempo::NiceTimer(float timer) { return clockText(timer); }

}  // namespace ww
