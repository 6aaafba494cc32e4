// Registers the services component types with their scene-data fields and the
// operations scene data may bind (buttons, delayed calls).
#pragma once

namespace ww {

void registerServicesComponents();

}  // namespace ww
