// Perk icons.
#include "match/AtivadorUIPerk.h"
#include "platform/EngineDoor.h"

namespace ww {

// An unset icon is skipped, so a scene may omit one. Showing an icon twice is harmless, and
// nothing in this class hides it again.
void AtivadorUIPerk::Show(const Ref<GameObject>& icon) {
  if (icon) icon->setActive(true);
}

void AtivadorUIPerk::describe(TypeBuilder<AtivadorUIPerk>& type) {
  // Scene data binds the icons and the three operations by these strings.
  type.field("imgPerkSize", &AtivadorUIPerk::imgPerkSize)
      .field("imgPerkTime", &AtivadorUIPerk::imgPerkTime)
      .field("imgPerkSpeed", &AtivadorUIPerk::imgPerkSpeed)
      .op("AtivarUISizePerk", &AtivadorUIPerk::AtivarUISizePerk)
      .op("AtivarUITimePerk", &AtivadorUIPerk::AtivarUITimePerk)
      .op("AtivarUISpeedPerk", &AtivadorUIPerk::AtivarUISpeedPerk);
}

}  // namespace ww
