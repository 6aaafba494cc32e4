// Command line front door (being built).
#include "runner/Runner.h"

namespace ww {
int runMain(int, char**) { return 0; }
}
