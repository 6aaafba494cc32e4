// A run in a desktop window with sound: the game on the saved state from the
// start-up scene ("Boot", else "Main") or --scene, until the window closes;
// with --screenshot, N frames (--frames) of 1/60 s each and the last one
// saved as PNG, then exit.
#pragma once
#include "runner/RunOptions.h"

namespace ww {

int runWindow(const RunOptions& options);

}  // namespace ww
