// Frame time to sample frames (carrying the fraction, so 60 Hz frames add up
// to the exact length), and the summary in decibels.
#include "platform/audio/RecordingAudioBackend.h"

#include <cmath>
#include <limits>

namespace ww {
namespace {

// Full scale, 1.0, is 0 dB and 0.5 is about -6 dB. Silence has no logarithm, so it is reported as
// minus infinity.
double decibels(double amplitude) {
  return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

}  // namespace

RecordingAudioBackend::RecordingAudioBackend(std::string path, std::size_t voiceCapacity)
    : MixingAudioBackend(voiceCapacity),
      path_(std::move(path)),
      wav_(path_, kSampleRate, kChannels),
      meter_(kSampleRate, kChannels) {}

// The summary is taken before the remaining voices are stopped, so stopping them can't change its
// figures.
RecordingAudioBackend::~RecordingAudioBackend() {
  finish();
  stopAllSlots();
}

// Only whole frames are rendered and the rest is carried over: 0.6 owed plus 735.5 new makes
// 736.1, so 736 are rendered and 0.1 waits. Once finish() has run, nothing more reaches the closed
// file.
void RecordingAudioBackend::advanceOutput(float dt) {
  if (summary_) return;
  owedFrames_ += static_cast<double>(dt) * kSampleRate;
  const auto frames = static_cast<std::size_t>(owedFrames_);
  if (frames == 0) return;
  owedFrames_ -= static_cast<double>(frames);
  block_.resize(frames * kChannels);
  render(block_);
  wav_.write(block_);
  meter_.add(std::span<const std::int16_t>(block_));
}

RecordingSummary RecordingAudioBackend::finish() {
  if (summary_) return *summary_;
  RecordingSummary summary;
  summary.path = path_;
  summary.mix = report();
  summary.written = wav_.close();
  // Length comes from the frames mixed, not from summed dt, so a fraction still owed is left out.
  summary.seconds = static_cast<double>(summary.mix.frames) / kSampleRate;
  summary.peakDbfs = decibels(summary.mix.peak);
  summary.loudnessLufs = meter_.integratedLufs();
  summary.loudestMomentLufs = meter_.loudestMomentLufs();
  summary.largestEndStepDbfs = decibels(summary.mix.largestEndStep);
  summary_ = summary;
  return summary;
}

}  // namespace ww
