// Choosing the store: the saved-state file's tables, or memory.
#include "platform/game_services/GameServicesStore.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/game_services/MemoryGameServicesStore.h"
#include "platform/game_services/backend/SqliteGameServicesStore.h"

namespace ww {

std::unique_ptr<GameServicesStore> openGameServicesStore(const std::string& path) {
  if (path.empty()) return std::make_unique<MemoryGameServicesStore>();
  SqliteGameServicesStore::OpenResult opened = SqliteGameServicesStore::open(path);
  // The move hands ownership to the caller as the base type; a unique_ptr member cannot be copied
  // out.
  if (opened.store) return std::move(opened.store);
  // Failing to open does not stop the game: the reason is logged and a memory store takes over, so
  // callers always get a store.
  log::error(fmt::format("game services: {} not used ({}); progress is kept for this run only", path, opened.reason));
  return std::make_unique<MemoryGameServicesStore>();
}

}  // namespace ww
