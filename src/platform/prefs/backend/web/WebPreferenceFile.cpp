// Opening the saved state in the browser: the key-value store over the
// page's localStorage under the given name, or memory for the run (logged)
// where the page has no storage (node, storage disabled) or it cannot be
// used, which the page then shows the player.
#include <emscripten.h>
#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/prefs/KeyValuePreferenceStore.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceFile.h"
#include "platform/prefs/backend/web/LocalStorage.h"

namespace ww {
namespace {

// clang-format off
EM_JS(void, tellPageCannotSave, (), {
  if (typeof window !== "undefined" && window.whirlwindCannotSave) window.whirlwindCannotSave();
});
// clang-format on

std::unique_ptr<PreferenceStore> memoryFallback(const std::string& name, const std::string& reason) {
  tellPageCannotSave();
  log::error(fmt::format("prefs: can't use '{}' ({}); this run keeps its saved state in memory only", name, reason));
  // The store says why nothing is kept, so the game's own notice shows it as well as the page.
  return std::make_unique<MemoryPreferenceStore>(std::vector<PrefEntry>{}, "this browser keeps nothing: " + reason);
}

// One storage for the page's life, as the stores opened on it keep a reference.
LocalStorage& pageStorage() {
  static LocalStorage storage;
  return storage;
}

}  // namespace

std::string defaultPreferencesPath() { return "whirlwind"; }

std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& name) {
  if (!LocalStorage::available()) return memoryFallback(name, "this page has no local storage");
  std::string failure;
  std::unique_ptr<KeyValuePreferenceStore> store = KeyValuePreferenceStore::open(pageStorage(), name, failure);
  if (!store) return memoryFallback(name, failure);
  return store;
}

std::string preferenceDatabasePath(const PreferenceStore& store) {
  const auto* kept = dynamic_cast<const KeyValuePreferenceStore*>(&store);
  return kept ? kept->name() : std::string();
}

}  // namespace ww
