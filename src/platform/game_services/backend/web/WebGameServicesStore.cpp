// Choosing the game services' store in the browser: memory for the run, as
// the preference store there has no file to share.
#include "platform/game_services/GameServicesStore.h"
#include "platform/game_services/MemoryGameServicesStore.h"

namespace ww {

std::unique_ptr<GameServicesStore> openGameServicesStore(const std::string&) {
  return std::make_unique<MemoryGameServicesStore>();
}

}  // namespace ww
