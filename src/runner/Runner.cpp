// Command line front door: a headless run or a run in a window.
#include "runner/Runner.h"

#include "runner/HeadlessRun.h"
#include "runner/RunOptions.h"
#include "runner/SoakRun.h"
#include "runner/WindowRun.h"

namespace ww {

int runMain(int argc, char** argv) {
  RunOptions options;
  if (std::optional<int> exit = parseCommandLine(argc, argv, options)) return *exit;
  if (options.soak > 0) return runSoak(options);
  if (options.headless) return runHeadless(options);
  return runWindow(options);
}

}  // namespace ww
