// Recipe lookup across the recipe groups, and the clip cache that makes
// each recipe run at most once per library.
#include "platform/audio/ClipLibrary.h"

#include <array>
#include <span>

#include "platform/audio/synth/ClipRecipe.h"

namespace ww {
namespace {

// The order matters for a repeated name: findRecipe returns the first match, so an interface
// recipe wins over an impact or music one.
std::array<std::span<const ClipRecipe>, 3> recipeGroups() {
  return {interfaceRecipes(), impactRecipes(), musicRecipes()};
}

const ClipRecipe* findRecipe(std::string_view name) {
  for (std::span<const ClipRecipe> group : recipeGroups()) {
    for (const ClipRecipe& recipe : group) {
      if (recipe.name == name) return &recipe;
    }
  }
  return nullptr;
}

}  // namespace

ClipPtr ClipLibrary::clip(std::string_view name) {
  if (auto cached = clips_.find(name); cached != clips_.end()) return cached->second;
  const ClipRecipe* recipe = findRecipe(name);
  // Unknown names are not cached, so the map never holds a null clip and madeCount() can
  // dereference every entry.
  if (recipe == nullptr) return nullptr;
  // The lambda runs on the first request for samples, perhaps long after this call, so the recipe
  // it points to must stay in place.
  auto made = std::make_shared<const AudioClip>(std::string(name), recipe->role, [recipe] {
    return recipe->render().toClip(std::string(recipe->name), recipe->role);
  });
  clips_.emplace(std::string(name), made);
  return made;
}

bool ClipLibrary::hasClip(std::string_view name) const { return findRecipe(name) != nullptr; }

std::vector<std::string_view> ClipLibrary::recipeNames() {
  std::vector<std::string_view> names;
  for (std::span<const ClipRecipe> group : recipeGroups()) {
    for (const ClipRecipe& recipe : group) names.push_back(recipe.name);
  }
  return names;
}

void ClipLibrary::prepareAll() {
  // clip() cannot return null here, as the names come from the same tables it searches. Clips
  // already made are not rendered again.
  for (std::string_view name : recipeNames()) clip(name)->sampleCount();  // asking makes it
}

std::size_t ClipLibrary::madeCount() const {
  std::size_t made = 0;
  // made() only looks, so counting synthesizes nothing.
  for (const auto& entry : clips_) made += entry.second->made() ? 1 : 0;
  return made;
}

}  // namespace ww
