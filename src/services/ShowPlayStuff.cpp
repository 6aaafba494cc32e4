// The two screen buttons.
#include "services/ShowPlayStuff.h"

#include "services/PlayGamesScript.h"

namespace ww {

void ShowPlayStuff::MostrarConquistas() { PlayGamesScript::MostrarConquistas(); }

void ShowPlayStuff::MostrarLeaderBoards() { PlayGamesScript::MostrarLeaderBoard(); }

}  // namespace ww
