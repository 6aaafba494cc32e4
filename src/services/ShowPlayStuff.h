// Button entries that open the game-services screens (achievements and the
// leaderboard) through the class-wide operations of PlayGamesScript.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class ShowPlayStuff : public Component {
 public:
  static void describe(TypeBuilder<ShowPlayStuff>& type);  // scene-data fields and bound operations
  void MostrarConquistas();
  void MostrarLeaderBoards();
};

}  // namespace ww
