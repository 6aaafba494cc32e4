// Button entries that open the game-services screens (achievements and the
// leaderboard) through the class-wide operations of PlayGamesScript.
#pragma once
#include "platform/core/Component.h"

namespace ww {

class ShowPlayStuff : public Component {
 public:
  void MostrarConquistas();
  void MostrarLeaderBoards();
};

}  // namespace ww
