// Frame steps from real time: a nominal first step, real gaps after it,
// stalls clamped, nothing while paused, and no catch-up after a pause.
#include <gtest/gtest.h>

#include "platform/window/FrameClock.h"

namespace ww {
namespace {

TEST(FrameClock, StepsFollowRealTimeWithinTheClamp) {
  FrameClock clock(0.1f);
  EXPECT_FLOAT_EQ(clock.tick(100.0), FrameClock::kFirstStep);
  EXPECT_NEAR(clock.tick(100.016), 0.016f, 1e-5f);
  EXPECT_NEAR(clock.tick(100.049), 0.033f, 1e-5f);
  EXPECT_FLOAT_EQ(clock.tick(103.0), 0.1f) << "a stall is clamped";
  EXPECT_FLOAT_EQ(clock.tick(102.0), 0.0f) << "a clock that went back gives no step";
  EXPECT_NEAR(clock.tick(102.02), 0.02f, 1e-5f);
}

TEST(FrameClock, PausedFramesDoNotAdvanceAndResumingSkipsTheTimeAway) {
  FrameClock clock;
  clock.tick(10.0);
  clock.tick(10.02);
  clock.setPaused(true);
  EXPECT_TRUE(clock.paused());
  EXPECT_FLOAT_EQ(clock.tick(10.04), 0.0f);
  EXPECT_FLOAT_EQ(clock.tick(70.0), 0.0f);
  clock.setPaused(false);
  EXPECT_FLOAT_EQ(clock.tick(70.5), FrameClock::kFirstStep) << "the minute away is not handed over";
  EXPECT_NEAR(clock.tick(70.52), 0.02f, 1e-5f);
  clock.setPaused(false);  // resuming twice changes nothing
  EXPECT_NEAR(clock.tick(70.54), 0.02f, 1e-5f);
}

}  // namespace
}  // namespace ww
