// The game's mix rendered offline into a WAV file: each update renders the
// frame's own time of sound, so the file runs exactly as long as the run and
// holds what the same voices, volumes and limiter would have played. Used by
// headless runs to make sound measurable.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/LoudnessMeter.h"
#include "platform/audio/MixingAudioBackend.h"
#include "platform/audio/WavWriter.h"

namespace ww {

struct RecordingSummary {
  std::string path;
  bool written = false;  // the whole file reached the disk
  double seconds = 0.0;
  double peakDbfs = 0.0;
  double loudnessLufs = 0.0;      // integrated over the run
  double loudestMomentLufs = 0.0;
  double largestEndStepDbfs = 0.0;
  MixReport mix;
};

class RecordingAudioBackend final : public MixingAudioBackend {
 public:
  explicit RecordingAudioBackend(std::string path, std::size_t voiceCapacity = kDefaultVoiceCapacity);
  ~RecordingAudioBackend() override;

  bool audible() const override { return false; }
  bool fileOpen() const { return wav_.ok(); }

  // Closes the file (once; later calls return the same summary).
  RecordingSummary finish();

 protected:
  void advanceOutput(float dt) override;

 private:
  std::string path_;
  WavWriter wav_;
  LoudnessMeter meter_;
  double owedFrames_ = 0.0;
  std::vector<std::int16_t> block_;
  std::optional<RecordingSummary> summary_;
};

}  // namespace ww
