// --audio-out: the headless run's mix recorded to a WAV file, and the
// summary the result line carries about it.
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"

namespace ww {

// The error to stop the run with when the file cannot be written; none when it can.
std::optional<std::string> audioOutProblem(Engine& engine, const std::string& path);

// Closes the file and describes it: length, peak, loudness, the largest step
// a voice left when it went silent, and how the voice pool coped.
nlohmann::ordered_json finishAudioOut(Engine& engine);

}  // namespace ww
