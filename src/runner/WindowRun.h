// A run in a desktop window with sound: the game on the saved state from the
// start-up scene ("Boot", else "Main") or --scene, until the window closes;
// with --screenshot, N frames (--frames) of 1/60 s each and the last one
// saved as PNG, then exit; with --do, --bot, --record or --replay, the
// script's run to its result line. In the browser the page's frames carry
// the run on after this returns 0.
#pragma once
#include "runner/RunOptions.h"

namespace ww {

int runWindow(const RunOptions& options);

}  // namespace ww
