// One named sound the game can ask for, and the function that synthesizes it.
// Recipes take no input, so the same name always gives the same samples.
#pragma once
#include <span>
#include <string_view>

#include "platform/audio/synth/SampleBuffer.h"

namespace ww {

struct ClipRecipe {
  std::string_view name;
  SampleBuffer (*render)();
  ClipRole role = ClipRole::cue;
};

// The recipe groups; the clip library looks names up across all of them.
std::span<const ClipRecipe> interfaceRecipes();  // menus, rewards, pickups
std::span<const ClipRecipe> impactRecipes();     // wrecks, shatters, blasts
std::span<const ClipRecipe> musicRecipes();      // music loops and ambience

}  // namespace ww
