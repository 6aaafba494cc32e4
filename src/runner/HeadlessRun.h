// A headless run: the scene stepped at a fixed 60 Hz with no window or sound,
// scripted actions, an optional bot, and one JSON result line at the end; or
// the playback of a recording (--replay).
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/PrefEntry.h"
#include "runner/Replay.h"
#include "runner/RunOptions.h"

namespace ww {

class Game;

int runHeadless(const RunOptions& options);

// The start of a recording made by a run with these options on that saved state.
Replay recordingStart(const RunOptions& options, const std::vector<PrefEntry>& savedBefore);
// Its end: the line the run printed and the saved state it left.
void finishRecording(ReplayRecorder& recorder, Game& game, const nlohmann::ordered_json& result);

}  // namespace ww
