// Scene file text loaded as a whole scene of the game and played for a few
// frames: the load either fails cleanly or the scene runs.
#include <cstddef>
#include <cstdint>

#include "FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ww::fuzz::quietLog();
  ww::fuzz::FuzzGame game;
  game.addScene("Fuzz", ww::fuzz::textOf(data, size));
  if (game.engine().loadSceneNow("Fuzz")) game.frames(5);
  return 0;
}
