// The frame timings' bookkeeping and their one-line report.
#include "platform/window/FrameTimes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ww {
namespace {

// Collects one sample per frame and reduces them to medians for the report. The loop calls
// frameStarted(), then workDone(), then sceneDrawn(); a frame's length is known only when the next
// one starts, so its sample waits in pending_ until then. sceneDrawn() restarts the settling count
// that decides which samples are kept.
double medianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // An even count takes the upper of the two middle values: 1, 2, 3, 10 gives 3.
  return values[values.size() / 2];
}

template <class Field>
double medianOf(const std::vector<FrameSample>& samples, Field field) {
  std::vector<double> values;
  values.reserve(samples.size());
  for (const FrameSample& sample : samples) values.push_back(sample.*field);
  return medianOf(std::move(values));
}

}  // namespace

bool FrameTimes::requested() {
  const char* value = std::getenv("WW_FRAME_TIMES");
  // Unset, empty and "0" mean off; any other value, "passes" included, turns the timings on.
  return value && *value && std::strcmp(value, "0") != 0;
}

bool FrameTimes::passesRequested() {
  const char* value = std::getenv("WW_FRAME_TIMES");
  return value && std::strcmp(value, "passes") == 0;
}

void FrameTimes::frameStarted(double seconds) {
  if (hasPending_) {
    pending_.frameMs = (seconds - pendingStart_) * 1000.0;
    // The frame that first draws a scene has count 0, so it and the 60 after it are dropped and
    // the 61st after it is kept.
    if (framesSinceLoad_ > kSettlingFrames) samples_.push_back(pending_);
    // Without this, a frame that starts but never reaches workDone() would have the old sample
    // added twice.
    hasPending_ = false;
  }
  pendingStart_ = seconds;
}

void FrameTimes::workDone(const FrameSample& work) {
  pending_ = work;
  hasPending_ = true;
  ++framesSinceLoad_;
}

std::string FrameTimes::sceneDrawn(const std::string& scene, double seconds) {
  // A load is noticed by the scene's name differing from the last one drawn.
  if (scene == lastScene_) return {};
  lastScene_ = scene;
  firstFrames_.emplace_back(scene, seconds * 1000.0);
  framesSinceLoad_ = 0;
  return fmt::format("frame-times: first frame of {} at {:.1f} ms", scene, seconds * 1000.0);
}

std::string FrameTimes::reportLine() const {
  std::string firstFrames;
  for (const auto& [scene, ms] : firstFrames_)
    firstFrames += fmt::format("{}\"{}\":{:.1f}", firstFrames.empty() ? "" : ",", scene, ms);
  std::string passes;
  if (passesRequested()) {
    // The pass times sit one struct deeper than medianOf's member pointer reaches, so they are
    // gathered here first.
    const auto pass = [this](double PassTimes::*field) {
      std::vector<double> values;
      for (const FrameSample& sample : samples_) values.push_back(sample.passes.*field);
      return medianOf(std::move(values));
    };
    // Doubled braces print as single ones. The leading comma lets this text follow firstFrameMs
    // directly, and when passes are off the empty string leaves the object well formed.
    passes = fmt::format(
        ",\"passesMs\":{{\"clear\":{:.2f},\"gather\":{:.2f},\"shadow\":{:.2f},\"opaque\":{:.2f},\"blended\":{:.2f},"
        "\"particles\":{:.2f},\"stretch\":{:.2f},\"ui\":{:.2f}}}",
        pass(&PassTimes::clearMs), pass(&PassTimes::gatherMs), pass(&PassTimes::shadowMs), pass(&PassTimes::opaqueMs),
        pass(&PassTimes::blendedMs), pass(&PassTimes::particlesMs), pass(&PassTimes::stretchMs), pass(&PassTimes::uiMs));
  }
  // Each median is taken on its own, so the parts need not add up to the whole; with no samples
  // they are 0.
  return fmt::format(
      "frame-times: {{\"frames\":{},\"frameMs\":{:.3f},\"ownMs\":{:.3f},\"tickMs\":{:.3f},\"gatherMs\":{:.3f},"
      "\"renderMs\":{:.3f},\"eventsMs\":{:.3f},\"canvasMs\":{:.3f},\"firstFrameMs\":{{{}}}{}}}",
      samples_.size(), medianOf(samples_, &FrameSample::frameMs), medianOf(samples_, &FrameSample::ownMs),
      medianOf(samples_, &FrameSample::tickMs), medianOf(samples_, &FrameSample::gatherMs),
      medianOf(samples_, &FrameSample::renderMs), medianOf(samples_, &FrameSample::eventsMs),
      medianOf(samples_, &FrameSample::canvasMs), firstFrames, passes);
}

}  // namespace ww
