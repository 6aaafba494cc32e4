// Registers the economy component types with their scene-data fields and the
// operations scene data may bind (buttons, delayed calls).
#pragma once

namespace ww {

void registerEconomyComponents();

}  // namespace ww
