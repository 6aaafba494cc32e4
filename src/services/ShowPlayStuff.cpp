// The two screen buttons.
#include "services/ShowPlayStuff.h"

#include "services/PlayGamesScript.h"
#include "platform/EngineDoor.h"

namespace ww {

// Passes two button presses on to static operations of PlayGamesScript, so the buttons need no
// reference to its object; without a registered client a press does nothing.
void ShowPlayStuff::MostrarConquistas() { PlayGamesScript::MostrarConquistas(); }

void ShowPlayStuff::MostrarLeaderBoards() { PlayGamesScript::MostrarLeaderBoard(); }

void ShowPlayStuff::describe(TypeBuilder<ShowPlayStuff>& type) {
  type.op("MostrarConquistas", &ShowPlayStuff::MostrarConquistas)
      .op("MostrarLeaderBoards", &ShowPlayStuff::MostrarLeaderBoards);
}

}  // namespace ww
