// The widget component types, registered by name with their scene-data
// fields and operations. Called once at start-up (repeat calls are ignored).
#pragma once

namespace ww {

void registerUiComponents();

}  // namespace ww
