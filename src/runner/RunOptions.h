// What the command line asked for.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ww {

struct RunOptions {
  bool headless = false;
  std::string scene;            // empty: the start-up scene
  int frames = 1;               // frames stepped after the actions
  bool framesGiven = false;     // --frames was on the command line
  std::optional<uint32_t> seed;
  std::string prefsPath;        // empty: the default path
  std::string lang;             // "", "pt" or "en"
  std::string today;            // "", or YYYY-MM-DD
  std::vector<std::string> actions;
  bool dumpPrefs = false;
  bool bot = false;
  int soak = 0;                 // bot matches of a soak (0: no soak)
  std::string screenshot;       // window mode: write the last frame here
  std::string recordPath;       // --record: write the run's start and input here
  std::string replayPath;       // --replay: play this recording instead of a scene
  int stepsPerFrame = 0;        // window mode: fixed steps between drawn frames; 0: real time
  int untilStep = 0;            // window mode: end the scripted run at this step; 0: no such end
  int windowWidth = 1280, windowHeight = 720;  // window mode: its size in window units
  std::string audioOut;         // headless: mix the run's sound into this WAV file
};

// Parses argv. Returns the exit code to leave with when parsing ended the run
// (help printed: 0; bad arguments: 2), or nullopt to go on.
std::optional<int> parseCommandLine(int argc, char** argv, RunOptions& out);

// Keeps --seed, or draws a seed from the system's entropy; logs the one used.
void chooseSeed(RunOptions& options);

// Fixes the date the game sees from --today; false (and a message) for a bad date.
bool applyFixedToday(const RunOptions& options);

}  // namespace ww
