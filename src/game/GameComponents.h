// Registers the scene-glue component types of src/game.
#pragma once

namespace ww {

void registerGameComponents();

}  // namespace ww
