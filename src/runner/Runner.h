// The program's front door: parses the command line and runs the game
// headless or in a window.
#pragma once

namespace ww {
int runMain(int argc, char** argv);
}
