// Opening the link (only web and store links pass the device's check).
#include "services/IrParaSite.h"

#include "common/Device.h"

namespace ww {

void IrParaSite::GoToSite() { openLink(URL); }

}  // namespace ww
