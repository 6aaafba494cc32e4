// Best-time label.
#include "economy/CarregarRecordeTempo.h"

#include "common/TextFormats.h"
#include "platform/EngineDoor.h"
#include "player_data/SavedKeys.h"

namespace ww {

void CarregarRecordeTempo::onEnable() { CarregarUI(); }

// The label must sit on this component's own object; without one nothing is written. The record is
// read anew on each call, so calling it again picks up a newer time.
void CarregarRecordeTempo::CarregarUI() {
  Text* label = gameObject().getComponent<Text>();
  if (!label) return;
  label->setText(NiceTimer(saved::recordKey(NomeFase).get()));
}

// Whole seconds are cut, not rounded: 75.9 gives "1:15".
std::string CarregarRecordeTempo::NiceTimer(float timer) { return clockText(timer); }

void CarregarRecordeTempo::describe(TypeBuilder<CarregarRecordeTempo>& type) {
  type.field("NomeFase", &CarregarRecordeTempo::NomeFase)
      .op("CarregarUI", &CarregarRecordeTempo::CarregarUI);
}

}  // namespace ww
