// The benchmark's frame timings: a frame's time runs from its start to the
// next one's, the frames settling after each scene load are left out, and
// each scene's first drawn frame is kept.
#include <gtest/gtest.h>

#include <string>

#include "platform/window/FrameTimes.h"

namespace ww {
namespace {

// Frames of `frameMs` each, with `tickMs` of the engine's work, from `start` seconds.
double playFrames(FrameTimes& times, const std::string& scene, int count, double start, double frameMs, double tickMs) {
  double now = start;
  for (int i = 0; i < count; ++i) {
    times.frameStarted(now);
    FrameSample work;
    work.ownMs = tickMs + 1;
    work.tickMs = tickMs;
    work.gatherMs = 0.5;
    work.renderMs = 1;
    times.workDone(work);
    times.sceneDrawn(scene, now + 0.001);
    now += frameMs / 1000.0;
  }
  return now;
}

TEST(FrameTimes, MeasuresFromStartToStartAndLeavesOutTheFramesAfterEachLoad) {
  FrameTimes times;
  double now = playFrames(times, "Boot", 20, 1.0, 100, 50);  // all settling: none kept
  now = playFrames(times, "City", FrameTimes::kSettlingFrames + 1, now, 100, 50);
  now = playFrames(times, "City", 11, now, 40, 3);
  times.frameStarted(now);
  EXPECT_EQ(times.measuredFrames(), 11u);
  for (const FrameSample& sample : times.samples()) {
    EXPECT_NEAR(sample.frameMs, 40, 1e-6);
    EXPECT_EQ(sample.tickMs, 3);
  }
  const std::string line = times.reportLine();
  EXPECT_EQ(line.rfind("frame-times: {", 0), 0u) << line;
  EXPECT_NE(line.find("\"frames\":11,"), std::string::npos) << line;
  EXPECT_NE(line.find("\"frameMs\":40.000,"), std::string::npos) << line;
  EXPECT_NE(line.find("\"ownMs\":4.000,"), std::string::npos) << line;
  EXPECT_NE(line.find("\"firstFrameMs\":{\"Boot\":1001.0,\"City\":3001.0}"), std::string::npos) << line;
}

TEST(FrameTimes, EachSceneLoadIsToldOnceAtItsFirstFrame) {
  FrameTimes times;
  EXPECT_EQ(times.sceneDrawn("Boot", 0.25), "frame-times: first frame of Boot at 250.0 ms");
  EXPECT_EQ(times.sceneDrawn("Boot", 0.5), "");
  EXPECT_EQ(times.sceneDrawn("Main", 1.2345), "frame-times: first frame of Main at 1234.5 ms");
}

TEST(FrameTimes, AFrameWithoutASuccessorIsNotCounted) {
  FrameTimes times;
  playFrames(times, "City", FrameTimes::kSettlingFrames + 5, 0, 16, 1);
  EXPECT_EQ(times.measuredFrames(), 3u);  // the frame after the settling ones up to the one before the last
  EXPECT_NE(times.reportLine().find("\"frames\":3,"), std::string::npos);
}

}  // namespace
}  // namespace ww
