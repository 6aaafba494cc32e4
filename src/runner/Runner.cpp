// Command line front door: headless runs here, the window comes from the
// window module.
#include "runner/Runner.h"

#include <cstdio>

#include "runner/HeadlessRun.h"
#include "runner/RunOptions.h"

namespace ww {

int runMain(int argc, char** argv) {
  RunOptions options;
  if (std::optional<int> exit = parseCommandLine(argc, argv, options)) return *exit;
  if (options.headless) return runHeadless(options);
  std::fprintf(stderr, "error: this build has no window yet; run with --headless --scene NAME\n");
  return 2;
}

}  // namespace ww
