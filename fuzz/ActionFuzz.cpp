// The headless runner's --do texts through its parser and checks, against
// the game's registered types and shipped scene names.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzGame.h"
#include "runner/Action.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ww::fuzz::quietLog();
  static ww::fuzz::FuzzGame game;  // parsing changes nothing of it
  std::string error;
  const std::optional<ww::Action> action = ww::parseAction(ww::fuzz::textOf(data, size), game.engine(), error);
  if (action && action->kind == ww::Action::Kind::Press) (void)ww::parseCallArgument(action->call.argument);
  return 0;
}
