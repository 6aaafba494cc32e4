// A headless run: the scene stepped at a fixed 60 Hz with no window or sound,
// scripted actions, an optional bot, and one JSON result line at the end.
#pragma once
#include "runner/RunOptions.h"

namespace ww {

int runHeadless(const RunOptions& options);

}  // namespace ww
