// Tweener: exact landing for every ease, delays, cancelling, queries and
// callbacks that start or cancel tweens while an update is running.
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace ww {
namespace {

// A stand-in for a scene object: one vec3 value and a count of writes to it.
struct Target {
  glm::vec3 value{0.0f};
  int writes = 0;
  // The returned function holds a pointer to this Target, as does the one from setter. The object
  // must therefore stay at its address for as long as a tween may call them.
  Vec3Getter getter() {
    return [this] { return value; };
  }
  Vec3Setter setter() {
    return [this](const glm::vec3& v) {
      value = v;
      // Counts calls and not changes, so writing the same value again is noticed too.
      ++writes;
    };
  }
};

class TweenerTest : public ::testing::Test {
 protected:
  // Starts a tween on the scale channel. The params are moved on, so a caller that passes a named
  // object must not reuse it unless it is set again.
  TweenId scaleTo(Target& target, TargetKey key, TweenParams params) {
    return tweener.scale(key, target.getter(), target.setter(), std::move(params));
  }

  Tweener tweener;
  Target target;
  // Names the object being tweened. Tests use kKey + 1 for a second object that must not be
  // affected.
  static constexpr TargetKey kKey = 7;
};

TEST_F(TweenerTest, EveryEaseLandsExactlyOnTheTargetAndCallsBackOnce) {
  const glm::vec3 from{1.0f, 2.0f, 3.0f};
  const glm::vec3 to{4.0f, -5.0f, 0.5f};
  for (int i = 0; i < kEaseKindCount; ++i) {
    const auto kind = static_cast<EaseKind>(i);
    SCOPED_TRACE(std::string(easeKindName(kind)));
    // Assigns in place, so the address held by getters and setters stays valid while the value and
    // the write count start afresh.
    target = Target{from};
    int completions = 0;
    glm::vec3 valueAtCompletion{0.0f};
    TweenParams params = TweenParams(to, 1.0f).easing(kind);
    // Custom is given a curve from 0 to 1 so that it follows one here; the case without a curve is
    // tested separately.
    if (kind == EaseKind::custom) params.curve = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    params.onComplete = [&] {
      ++completions;
      // Kept from inside the callback to prove that the final value is written before onComplete
      // runs.
      valueAtCompletion = target.value;
    };
    scaleTo(target, kKey, std::move(params));
    // 0.1 does not add up to 1 exactly in float; the tween must still land.
    for (int step = 0; step < 11; ++step) tweener.update(0.1f);
    EXPECT_EQ(target.value, to);
    EXPECT_EQ(valueAtCompletion, to);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweener.isTweening(kKey));
    const int writes = target.writes;
    tweener.update(0.1f);
    // A finished tween must not write again, even though its value would be unchanged.
    EXPECT_EQ(target.writes, writes);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenerTest, MovesAlongTheEaseBetweenStartAndTarget) {
  target.value = glm::vec3(2.0f);
  tweener.move(kKey, target.getter(), target.setter(),
               TweenParams(glm::vec3(10.0f, 6.0f, 2.0f), 2.0f).easing(EaseKind::easeInQuad));
  tweener.update(1.0f);
  // Progress 0.25 of the way at half time.
  EXPECT_FLOAT_EQ(target.value.x, 4.0f);
  // From 2 towards 6, a quarter of the way is 2 + 4 * 0.25 = 3. The z start and target are both 2,
  // so it stays put.
  EXPECT_FLOAT_EQ(target.value.y, 3.0f);
  EXPECT_FLOAT_EQ(target.value.z, 2.0f);
}

TEST_F(TweenerTest, DelayWritesNothingAndTheStartIsReadWhenMotionBegins) {
  scaleTo(target, kKey, TweenParams(glm::vec3(10.0f), 1.0f).after(0.5f));
  tweener.update(0.25f);
  EXPECT_EQ(target.writes, 0);
  EXPECT_TRUE(tweener.isTweening(kKey));
  target.value = glm::vec3(4.0f);  // moved by something else during the delay
  // Uses up the delay exactly, so motion begins from 4 with no progress. Half a second later the
  // value is 4 + 6 * 0.5 = 7; a start read when the tween was created would have given 5.
  tweener.update(0.25f);
  EXPECT_EQ(target.value, glm::vec3(4.0f));
  tweener.update(0.5f);
  EXPECT_FLOAT_EQ(target.value.x, 7.0f);
}

TEST_F(TweenerTest, TimePastTheDelayCountsAsMotion) {
  scaleTo(target, kKey, TweenParams(glm::vec3(8.0f), 1.0f).after(0.5f));
  // The delay takes 0.5 of the 0.75, and the remaining 0.25 moves the value to 8 * 0.25 = 2.
  // Dropping the remainder would make delayed tweens late by up to a frame.
  tweener.update(0.75f);
  EXPECT_FLOAT_EQ(target.value.x, 2.0f);
}

TEST_F(TweenerTest, ZeroDurationLandsAtTheFirstUpdateAfterTheDelay) {
  int completions = 0;
  scaleTo(target, kKey, TweenParams(glm::vec3(3.0f), 0.0f).after(0.5f).then([&] { ++completions; }));
  tweener.update(0.4f);
  // A zero duration does not skip the delay: at 0.4 of 0.5 seconds nothing is written yet.
  EXPECT_EQ(target.writes, 0);
  tweener.update(0.1f);
  EXPECT_EQ(target.value, glm::vec3(3.0f));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweener.isTweening(kKey));
}

TEST_F(TweenerTest, NoTimePassingMovesNothing) {
  int completions = 0;
  // Would finish as soon as time passes, which makes it the strictest check that these steps count
  // as none. NaN and infinity must be ignored as well, since adding either would spoil the elapsed
  // time.
  scaleTo(target, kKey, TweenParams(glm::vec3(3.0f), 0.0f).then([&] { ++completions; }));
  scaleTo(target, kKey, TweenParams(glm::vec3(5.0f), 1.0f));
  for (float dt : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                   std::numeric_limits<float>::infinity()}) {
    tweener.update(dt);
  }
  EXPECT_EQ(target.writes, 0);
  EXPECT_EQ(completions, 0);
  // Both tweens share a key and a channel, so starting the second did not replace the first.
  EXPECT_EQ(tweener.activeCount(), 2u);
}

TEST_F(TweenerTest, IsTweeningThroughDelayAndMotionThenNotAfter) {
  scaleTo(target, kKey, TweenParams(glm::vec3(1.0f), 1.0f).after(1.0f));
  EXPECT_TRUE(tweener.isTweening(kKey));
  EXPECT_TRUE(tweener.isTweening(kKey, TweenChannel::scale));
  EXPECT_FALSE(tweener.isTweening(kKey, TweenChannel::position));
  EXPECT_FALSE(tweener.isTweening(kKey + 1));
  // The clock stands at 0.5 here, within the delay, then at 1.5, within the motion, and at 2, when
  // the tween is over.
  tweener.update(0.5f);
  EXPECT_TRUE(tweener.isTweening(kKey));
  tweener.update(1.0f);
  EXPECT_TRUE(tweener.isTweening(kKey));
  tweener.update(0.5f);
  EXPECT_FALSE(tweener.isTweening(kKey));
  EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(TweenerTest, CancelStopsWritesAndCallbacksOfThatKeyOnly) {
  Target other;
  int completions = 0;
  auto count = [&] { ++completions; };
  scaleTo(target, kKey, TweenParams(glm::vec3(10.0f), 1.0f).then(count));
  // Still waiting in its delay when the key is cancelled; it must be dropped along with the
  // running one.
  scaleTo(target, kKey, TweenParams(glm::vec3(10.0f), 1.0f).after(2.0f).then(count));
  scaleTo(other, kKey + 1, TweenParams(glm::vec3(10.0f), 1.0f).then(count));
  tweener.update(0.5f);
  const glm::vec3 halfway = target.value;
  const int writes = target.writes;

  tweener.cancel(kKey);
  EXPECT_FALSE(tweener.isTweening(kKey));
  EXPECT_TRUE(tweener.isTweening(kKey + 1));
  // Five more seconds, well past the time at which the delayed tween would have ended.
  for (int i = 0; i < 10; ++i) tweener.update(0.5f);
  EXPECT_EQ(target.value, halfway);
  EXPECT_EQ(target.writes, writes);
  EXPECT_EQ(other.value, glm::vec3(10.0f));
  EXPECT_EQ(completions, 1);  // the other key's
}

TEST_F(TweenerTest, CancelByChannelAndById) {
  Target position;
  const TweenId grow = scaleTo(target, kKey, TweenParams(glm::vec3(2.0f), 1.0f));
  const TweenId shrink = scaleTo(target, kKey, TweenParams(glm::vec3(0.0f), 1.0f).after(1.0f));
  tweener.move(kKey, position.getter(), position.setter(), TweenParams(glm::vec3(5.0f), 1.0f));
  // An id is true when a tween was started, and two tweens on the same key and channel get
  // different ids, so one can be cancelled without the other.
  EXPECT_TRUE(grow && shrink && !(grow == shrink));

  tweener.cancel(shrink);
  EXPECT_TRUE(tweener.isActive(grow));
  EXPECT_FALSE(tweener.isActive(shrink));
  tweener.cancel(kKey, TweenChannel::scale);
  EXPECT_FALSE(tweener.isTweening(kKey, TweenChannel::scale));
  EXPECT_TRUE(tweener.isTweening(kKey, TweenChannel::position));
  tweener.cancelAll();
  EXPECT_FALSE(tweener.isTweening(kKey));
  tweener.update(1.0f);
  // No update runs before the cancels, so a single write on either channel would mean that a
  // cancelled tween still ran.
  EXPECT_EQ(target.writes + position.writes, 0);
}

TEST_F(TweenerTest, TweensChainedByDelayRunInTurn) {
  target.value = glm::vec3(1.0f);
  scaleTo(target, kKey, TweenParams(glm::vec3(3.0f), 1.0f));
  scaleTo(target, kKey, TweenParams(glm::vec3(1.0f), 1.0f).after(1.0f));
  // The first tween lands at the same moment as the second's delay ends. The second must therefore
  // read its start after that landing, or it would go from 1 to 1 and never move.
  tweener.update(1.0f);
  EXPECT_EQ(target.value, glm::vec3(3.0f));
  tweener.update(0.5f);
  EXPECT_FLOAT_EQ(target.value.x, 2.0f);  // the second started from where the first ended
  tweener.update(0.5f);
  EXPECT_EQ(target.value, glm::vec3(1.0f));
}

TEST_F(TweenerTest, CallbackStartsTheNextTweenOfTheSameKey) {
  int secondCompletions = 0;
  scaleTo(target, kKey, TweenParams(glm::vec3(2.0f), 1.0f).then([&] {
    // The finished tween no longer counts as active when its callback runs, so the callback can
    // start another for the same key.
    EXPECT_FALSE(tweener.isTweening(kKey));
    scaleTo(target, kKey, TweenParams(glm::vec3(6.0f), 1.0f).then([&] { ++secondCompletions; }));
  }));
  tweener.update(1.0f);
  // The new tween waits for the next update instead of eating this frame.
  EXPECT_EQ(target.value, glm::vec3(2.0f));
  EXPECT_TRUE(tweener.isTweening(kKey));
  tweener.update(0.5f);
  // Halfway from 2 to 6, which also shows that the new tween gained nothing from the update that
  // started it.
  EXPECT_FLOAT_EQ(target.value.x, 4.0f);
  tweener.update(0.5f);
  EXPECT_EQ(target.value, glm::vec3(6.0f));
  EXPECT_EQ(secondCompletions, 1);
  EXPECT_FALSE(tweener.isTweening(kKey));
}

TEST_F(TweenerTest, CallbackCancellingTweensNotYetRunThisUpdate) {
  Target later;
  bool laterCompleted = false;
  scaleTo(target, kKey, TweenParams(glm::vec3(1.0f), 1.0f).then([&] {
    // Runs in the middle of an update, while the tween for kKey + 1 is still waiting for its turn.
    // That tween must be skipped in this same update.
    tweener.cancel(kKey + 1);
    tweener.cancel(kKey);  // its own key, including the queued follow-up
  }));
  scaleTo(target, kKey, TweenParams(glm::vec3(9.0f), 1.0f).after(1.0f));
  // Started after the first, so it comes later in the same update.
  scaleTo(later, kKey + 1, TweenParams(glm::vec3(1.0f), 2.0f).then([&] { laterCompleted = true; }));
  tweener.update(0.5f);
  // Proves that the second object was really moving before the cancel; otherwise an unchanged
  // count below would show nothing.
  ASSERT_EQ(later.writes, 1);
  const int targetWrites = target.writes;

  tweener.update(0.5f);
  EXPECT_EQ(later.writes, 1);
  EXPECT_EQ(target.value, glm::vec3(1.0f));
  EXPECT_EQ(target.writes, targetWrites + 1);  // only the landing write
  // Long enough for the follow-up and the longer tween to have finished, had either survived.
  tweener.update(2.0f);
  EXPECT_EQ(target.value, glm::vec3(1.0f));
  EXPECT_EQ(later.writes, 1);
  EXPECT_FALSE(laterCompleted);
  EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(TweenerTest, CustomCurveDrivesTheMotion) {
  // Out to the target and back: mid-motion reaches the target, then the
  // finished tween still leaves the target's exact value.
  const AnimationCurve outAndBack{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f},
                                  {1.0f, 0.0f, 0.0f, 0.0f}};
  target.value = glm::vec3(1.0f);
  float highest = 0.0f;
  // Used as the setter in place of the usual one, to keep the highest value written as well as the
  // latest.
  auto track = [&](const glm::vec3& v) {
    target.value = v;
    highest = std::max(highest, v.x);
  };
  tweener.scale(kKey, target.getter(), track,
                TweenParams(glm::vec3(3.0f), 1.0f).following(outAndBack));
  tweener.update(0.25f);
  // The curve scales the distance from 1 to 3: at 0.25 it gives 0.5, so the value is 1 + 2 * 0.5 =
  // 2.
  EXPECT_FLOAT_EQ(target.value.x, 1.0f + 2.0f * outAndBack(0.25f));
  tweener.update(0.25f);
  EXPECT_FLOAT_EQ(highest, 3.0f);
  tweener.update(0.25f);
  EXPECT_LT(target.value.x, 3.0f);
  tweener.update(0.25f);
  // The curve itself ends at 0, which would put the value back at 1. Landing on the target takes
  // precedence over the curve's last value.
  EXPECT_EQ(target.value, glm::vec3(3.0f));
}

TEST_F(TweenerTest, RefusesTargetsWithoutAccessorsAndMendsBadParams) {
  std::vector<std::string> warnings;
  log::setSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  // A refused tween returns an id that converts to false, and nothing stays active for the key.
  EXPECT_FALSE(tweener.scale(kKey, nullptr, target.setter(), TweenParams(glm::vec3(1.0f), 1.0f)));
  EXPECT_FALSE(tweener.scale(kKey, target.getter(), nullptr, TweenParams(glm::vec3(1.0f), 1.0f)));
  EXPECT_FALSE(tweener.isTweening(kKey));

  // A custom ease with no curve moves linearly; a negative duration is instant.
  scaleTo(target, kKey, TweenParams(glm::vec3(4.0f), 1.0f).easing(EaseKind::custom));
  tweener.update(0.5f);
  EXPECT_FLOAT_EQ(target.value.x, 2.0f);
  Target instant;
  // The negative duration and the negative delay both act as zero, so even a step of 0.01 is
  // enough to land.
  scaleTo(instant, kKey + 1, TweenParams(glm::vec3(5.0f), -3.0f).after(-1.0f));
  tweener.update(0.01f);
  EXPECT_EQ(instant.value, glm::vec3(5.0f));
  // The sink refers to the local vector, so it has to be removed before this test returns.
  log::setSink(nullptr);
  EXPECT_EQ(warnings.size(), 3u);
}

}  // namespace
}  // namespace ww
