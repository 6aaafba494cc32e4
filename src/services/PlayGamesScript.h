// The bridge to the game-services client: one object for the whole run
// (tagged "google", kept single), which starts the client and signs the local
// player in, and class-wide operations to unlock an achievement, post a
// leaderboard score and open the client's screens. Every operation returns
// at once and ignores every failure and answer, also when there is no client.
#pragma once
#include <cstdint>
#include <string>

#include "platform/EngineDoor.h"
#include "services/GameServicesSettings.h"

namespace ww {

class PlayGamesScript : public Component {
 public:
  void awake() override;
  void start() override;

  static void LiberarConquista(const std::string& id);
  static void AddLeaderboard(const std::string& leadeID, int64_t score);
  static void MostrarConquistas();
  static void MostrarLeaderBoard();

 private:
  void LogIn();
};

}  // namespace ww
