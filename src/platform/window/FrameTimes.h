// What the window's frames cost, for the benchmarks (scripts/bench-web.sh):
// with WW_FRAME_TIMES=1 in the environment, each frame's time from its start
// to the next one's, and inside it the game's own work (the engine's tick,
// the renderer's CPU gather, the whole render call with its GL commands),
// and the moment each scene was first drawn on the window's clock (in the
// browser: since the address was opened), printed as it happens.
// reportLine() gives the medians, the first frames after a scene load left out.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/render/FrameStats.h"

namespace ww {

struct FrameSample {
  double frameMs = 0;   // this frame's start to the next one's
  double ownMs = 0;     // the frame's start to the end of its draw, less the swap between
  double tickMs = 0;    // the engine's steps
  double gatherMs = 0;  // the renderer's grouping of meshes and particles
  double renderMs = 0;  // the renderer's prepare and draw: the gather and the GL commands
  double eventsMs = 0;  // the window's events and layout
  double canvasMs = 0;  // the scene's canvases sized (once, before the tick)
  PassTimes passes;     // with WW_FRAME_TIMES=passes: each pass waited for (slower frames)
};

class FrameTimes {
 public:
  static constexpr int kSettlingFrames = 60;  // after a scene load: shaders, first uploads

  static bool requested();       // WW_FRAME_TIMES set and not "0"
  static bool passesRequested();  // WW_FRAME_TIMES=passes: each render pass timed too

  // A frame's work, measured by the loop; its frameMs comes with the next frame's start.
  void frameStarted(double seconds);
  void workDone(const FrameSample& work);
  // Once per scene load: "frame-times: first frame of <scene> at <ms> ms", else "".
  std::string sceneDrawn(const std::string& scene, double seconds);

  size_t measuredFrames() const { return samples_.size(); }
  std::vector<FrameSample> const& samples() const { return samples_; }
  // "frame-times: {...}" with the medians, the frame count and each scene's first frame in ms.
  std::string reportLine() const;

 private:
  std::vector<FrameSample> samples_;
  std::vector<std::pair<std::string, double>> firstFrames_;
  FrameSample pending_;
  bool hasPending_ = false;
  double pendingStart_ = 0;
  int framesSinceLoad_ = 0;
  std::string lastScene_;
};

}  // namespace ww
