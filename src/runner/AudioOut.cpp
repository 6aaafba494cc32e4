// Reaches the recording backend behind the run's audio system.
#include "runner/AudioOut.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace ww {
namespace {

// Reaches the run's audio recording through the engine: one function checks before play that the
// file is open, the other closes it after play and turns its statistics into JSON. Both depend on
// recorder(), which gives null when there is no audio system or its backend is of another type.
// The check then reports a problem, and the summary is JSON null.
RecordingAudioBackend* recorder(Engine& engine) {
  AudioSystem* audio = engine.system<AudioSystem>();
  return audio ? dynamic_cast<RecordingAudioBackend*>(&audio->backend()) : nullptr;
}

// One decimal; JSON has no infinity, so silence reads as null.
nlohmann::ordered_json rounded(double value) {
  if (!std::isfinite(value)) return nullptr;
  // -14.26 becomes -142.6, rounds to -143 and is reported as -14.3.
  return std::round(value * 10.0) / 10.0;
}

}  // namespace

std::optional<std::string> audioOutProblem(Engine& engine, const std::string& path) {
  const RecordingAudioBackend* audio = recorder(engine);
  if (audio != nullptr && audio->fileOpen()) return std::nullopt;
  return fmt::format("--audio-out: cannot write '{}'", path);
}

nlohmann::ordered_json finishAudioOut(Engine& engine) {
  RecordingAudioBackend* audio = recorder(engine);
  if (audio == nullptr) return nullptr;
  const RecordingSummary summary = audio->finish();
  const VoicePoolStats& pool = summary.mix.pool;
  // The limiter's gain is a linear factor turned into decibels: 1 gives 0 and 0.5 gives -6.
  return {{"file", summary.path},
          {"written", summary.written},
          {"seconds", std::round(summary.seconds * 1000.0) / 1000.0},
          {"peak_dbfs", rounded(summary.peakDbfs)},
          {"loudness_lufs", rounded(summary.loudnessLufs)},
          {"loudest_moment_lufs", rounded(summary.loudestMomentLufs)},
          {"largest_end_step_dbfs", rounded(summary.largestEndStepDbfs)},
          {"limiter_lowest_gain_db", rounded(20.0 * std::log10(summary.mix.lowestLimiterGain))},
          {"voices", pool.started},
          {"stolen_for_room", pool.stolenForRoom},
          {"stolen_for_copies", pool.stolenForCopies},
          {"dropped", pool.dropped},
          {"cut", summary.mix.cutVoices}};
}

}  // namespace ww
