// Timed sequences and delayed calls: scaled waits, frame waits, and ending
// with their object.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

using namespace ww;

namespace {

// Each stretch of a sequence between two waits leaves its own number in marks, so the list shows
// how far the sequence got and where it stopped.
struct Stepper : Component {
  std::vector<int> marks;
  Sequence run() {
    marks.push_back(0);
    co_await seconds(0.9f);
    marks.push_back(1);
    co_await nextFrame();
    marks.push_back(2);
  }
  Sequence selfDeactivate() {
    marks.push_back(10);
    co_await nextFrame();
    // The sequence is ending its own object from inside itself, so it cannot be torn down on the
    // spot. It runs on to its next wait and stops there: 11 is recorded, 12 is not.
    gameObject().setActive(false);
    marks.push_back(11);  // the current step still finishes
    co_await nextFrame();
    marks.push_back(12);
  }
  int closes = 0;
  void Close() { ++closes; }
};

void tickFrames(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.tick(1.0f / 60.0f);
}

}  // namespace

TEST(Sequence, WaitsInScaledSecondsAndFrames) {
  Engine e;
  Stepper& s = e.createObject("s").addComponent<Stepper>();
  s.startSequence(s.run());
  EXPECT_EQ(s.marks, (std::vector<int>{0}));  // ran to its first wait
  // 53 frames come to about 0.883 s, just short of the 0.9 s wait.
  tickFrames(e, 53);
  EXPECT_EQ(s.marks.size(), 1u);
  tickFrames(e, 1);  // 54 frames = 0.9 s
  EXPECT_EQ(s.marks, (std::vector<int>{0, 1}));
  tickFrames(e, 1);
  EXPECT_EQ(s.marks, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(e.runningSequenceCount(), 0u);
}

TEST(Sequence, StandsStillWhilePaused) {
  Engine e;
  Stepper& s = e.createObject("s").addComponent<Stepper>();
  s.startSequence(s.run());
  // At scale 0 the 600 frames add nothing to the wait, so the full 54 frames are still needed
  // afterwards.
  e.time().setTimeScale(0);
  tickFrames(e, 600);
  EXPECT_EQ(s.marks.size(), 1u);
  e.time().setTimeScale(1);
  tickFrames(e, 54);
  EXPECT_EQ(s.marks.size(), 2u);
}

TEST(Sequence, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
  Engine e;
  GameObject& o = e.createObject("s");
  Stepper& s = o.addComponent<Stepper>();
  s.startSequence(s.run());
  // Switching off ends the sequence for good and switching on does not resume it. The 120 frames
  // are 2 s, well past the 0.9 s wait.
  o.setActive(false);
  o.setActive(true);
  tickFrames(e, 120);
  EXPECT_EQ(s.marks, (std::vector<int>{0}));

  s.startSequence(s.selfDeactivate());
  tickFrames(e, 5);
  EXPECT_EQ(s.marks, (std::vector<int>{0, 10, 11}));
  EXPECT_EQ(e.runningSequenceCount(), 0u);

  o.setActive(true);
  s.startSequence(s.run());
  e.destroy(o);
  tickFrames(e, 120);  // no use after free: the sequence went with its object
  EXPECT_EQ(e.runningSequenceCount(), 0u);
}

TEST(Sequence, DisabledComponentKeepsRunningItsSequence) {
  Engine e;
  Stepper& s = e.createObject("s").addComponent<Stepper>();
  s.startSequence(s.run());
  // Disabling the component is weaker than deactivating its object: the sequence still reaches its
  // last mark.
  s.setEnabled(false);
  tickFrames(e, 60);
  EXPECT_EQ(s.marks, (std::vector<int>{0, 1, 2}));
}

TEST(Invoke, CallsARegisteredOperationByNameAfterTheDelay) {
  // invoke() finds the method by its registered name, so this has to come before the call.
  TypeRegistry::global().add<Stepper>("SequenceTestStepper").op("Close", &Stepper::Close);
  Engine e;
  GameObject& o = e.createObject("s");
  Stepper& s = o.addComponent<Stepper>();
  s.invoke("Close", 3.0f);
  // 179 frames are about 2.98 s; the 180th completes the 3 s.
  tickFrames(e, 179);
  EXPECT_EQ(s.closes, 0);
  tickFrames(e, 1);
  EXPECT_EQ(s.closes, 1);
  // Five more seconds show that the call is made once and does not repeat.
  tickFrames(e, 300);
  EXPECT_EQ(s.closes, 1);

  s.invoke("Close", 1.0f);
  o.setActive(false);  // deactivation cancels pending calls, like sequences
  o.setActive(true);
  tickFrames(e, 120);
  EXPECT_EQ(s.closes, 1);
}
