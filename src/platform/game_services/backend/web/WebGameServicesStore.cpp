// Choosing the game services' store in the browser: items beside the saved
// state in the page's localStorage (name as preferenceDatabasePath() gives
// it), or memory for the run when there is no store name or no storage.
#include "platform/game_services/GameServicesStore.h"
#include "platform/game_services/KeyValueGameServicesStore.h"
#include "platform/game_services/MemoryGameServicesStore.h"
#include "platform/prefs/backend/web/LocalStorage.h"

namespace ww {

std::unique_ptr<GameServicesStore> openGameServicesStore(const std::string& name) {
  static LocalStorage storage;
  if (name.empty() || !LocalStorage::available()) return std::make_unique<MemoryGameServicesStore>();
  return std::make_unique<KeyValueGameServicesStore>(storage, name);
}

}  // namespace ww
