// The soak: N bot matches on one store, one after another in one process,
// alternating the maps and the seeds, with the store's invariants checked
// after each: balances never negative and changed exactly by the printed
// payout, level and experience as the level rule makes them, no key changing
// kind, and memory flat across the scene loads. Prints one line per
// violation and a summary line; exits 1 when anything was violated.
#pragma once
#include "runner/RunOptions.h"

namespace ww {

int runSoak(const RunOptions& options);

}  // namespace ww
