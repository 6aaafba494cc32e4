// Entry point: hands the command line to the runner.
#include "runner/Runner.h"

int main(int argc, char** argv) { return ww::runMain(argc, argv); }
