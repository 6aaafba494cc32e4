// Opening the saved state: folders, damaged files, and the memory fallback.
#include "platform/prefs/PreferenceFile.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/backend/DamagedStoreMover.h"
#include "platform/prefs/backend/SqlitePreferenceStore.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::unique_ptr<PreferenceStore> memoryFallback(const std::string& path, const std::string& reason,
                                                const std::vector<PrefEntry>& readable = {}) {
  log::error(
      fmt::format("prefs: can't use {} ({}); this run keeps its saved state in memory only", path, reason));
  return std::make_unique<MemoryPreferenceStore>(readable, reason);
}

// What a store that can't be used holds, read without writing; empty when it can't be read.
// Nothing is moved aside on this path: another process may own the file.
std::vector<PrefEntry> readableValues(const std::string& path) { return SqlitePreferenceStore::peek(path); }

bool ensureParentFolder(const std::string& path, std::string* failure) {
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code error;
  fs::create_directories(parent, error);
  if (!error) return true;
  *failure = fmt::format("could not create {}: {}", parent.string(), error.message());
  return false;
}

// An opened store keeps the claim; one that can't be written is no better than memory,
// but its values are what the player has, so play starts from them.
std::unique_ptr<PreferenceStore> owned(std::unique_ptr<SqlitePreferenceStore> store, StoreOwnerLock lock) {
  if (store->isReadOnly()) return memoryFallback(store->path(), "the file is read-only", store->snapshot());
  store->holdOwnerLock(std::move(lock));
  return store;
}

}  // namespace

std::string defaultPreferencesPath() {
  const std::string tail = "whirlwind/prefs.sqlite3";
  std::string dataHome = environment("XDG_DATA_HOME");
  if (!dataHome.empty() && fs::path(dataHome).is_absolute()) return (fs::path(dataHome) / tail).string();
  std::string home = environment("HOME");
  if (!home.empty()) return (fs::path(home) / ".local/share" / tail).string();
  return "prefs.sqlite3";
}

std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& path) {
  std::string failure;
  if (!ensureParentFolder(path, &failure)) return memoryFallback(path, failure);

  std::optional<StoreOwnerLock> lock = StoreOwnerLock::claim(path, failure);
  if (!lock) return memoryFallback(path, failure, readableValues(path));

  SqlitePreferenceStore::OpenResult first = SqlitePreferenceStore::open(path);
  if (first.store) return owned(std::move(first.store), std::move(*lock));
  if (first.status == SqlitePreferenceStore::OpenStatus::Unavailable)
    return memoryFallback(path, first.reason, readableValues(path));

  std::optional<std::string> movedTo = moveDamagedStoreAside(path, std::time(nullptr), &failure);
  if (!movedTo) return memoryFallback(path, fmt::format("{}; {}", first.reason, failure));
  log::error(fmt::format("prefs: {} was damaged ({}); moved it to {} and started a fresh store", path,
                         first.reason, *movedTo));

  SqlitePreferenceStore::OpenResult fresh = SqlitePreferenceStore::open(path);
  if (fresh.store) return owned(std::move(fresh.store), std::move(*lock));
  return memoryFallback(path, fresh.reason);
}

std::string preferenceDatabasePath(const PreferenceStore& store) {
  const auto* onDisk = dynamic_cast<const SqlitePreferenceStore*>(&store);
  return onDisk ? onDisk->path() : std::string();
}

}  // namespace ww
