// Opening the saved state in the browser. The page has no file to open: the
// store lives in memory for the run, which the log says once.
#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceFile.h"

namespace ww {

std::string defaultPreferencesPath() { return "whirlwind"; }

std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& name) {
  log::error(fmt::format("prefs: the browser build keeps '{}' in memory only; this run's progress is not saved", name));
  return std::make_unique<MemoryPreferenceStore>();
}

std::string preferenceDatabasePath(const PreferenceStore&) { return {}; }

}  // namespace ww
