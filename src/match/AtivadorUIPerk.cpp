// Perk icons.
#include "match/AtivadorUIPerk.h"

namespace ww {

void AtivadorUIPerk::Show(const Ref<GameObject>& icon) {
  if (icon) icon->setActive(true);
}

}  // namespace ww
