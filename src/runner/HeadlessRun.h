// A headless run: the scene stepped at a fixed 60 Hz with no window or sound,
// scripted actions, an optional bot, and one JSON result line at the end; or
// the playback of a recording (--replay).
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/PrefEntry.h"
#include "runner/Replay.h"
#include "runner/RunOptions.h"

namespace ww {

class Game;

struct HeadlessOutcome {
  int exitCode = 0;               // 0, or 2 when the run failed and saved nothing
  std::string error;              // why, when it failed
  nlohmann::ordered_json result;  // the result line
  std::vector<PrefEntry> saved;   // the store after the write-back
};

// The run without printing (the soak runs many of these in one process).
HeadlessOutcome performHeadless(const RunOptions& options);

// The run from the command line: prints the result line (and the store with
// --dump-prefs), or the error; returns the exit status.
int runHeadless(const RunOptions& options);

// The start of a recording made by a run with these options on that saved state.
Replay recordingStart(const RunOptions& options, const std::vector<PrefEntry>& savedBefore);
// Its end: the line the run printed and the saved state it left.
void finishRecording(ReplayRecorder& recorder, Game& game, const nlohmann::ordered_json& result);

}  // namespace ww
