// Opening the link (only web and store links pass the device's check).
#include "services/IrParaSite.h"

#include "common/Device.h"
#include "platform/EngineDoor.h"

namespace ww {

void IrParaSite::GoToSite() { openLink(URL); }

void IrParaSite::describe(TypeBuilder<IrParaSite>& type) {
  type.field("URL", &IrParaSite::URL)
      .op("GoToSite", &IrParaSite::GoToSite);
}

}  // namespace ww
