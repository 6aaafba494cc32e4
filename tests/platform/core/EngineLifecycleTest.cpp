// The component lifecycle order, physics steps against the time scale,
// activation, destruction and lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EngineBuilders.h"
#include "platform/core/Engine.h"
#include "platform/core/FunctionSceneSource.h"

using namespace ww;

namespace {

// One list for all recorders, so that calls on different objects keep their order relative to each
// other. It outlives every fixture and so has to be emptied before each test.
std::vector<std::string> g_calls;

// Writes each hook as label and hook name, which lets a test compare a whole sequence at once and
// catches extra calls as well as missing or misplaced ones.
struct Recorder : Component {
  std::string label = "r";
  explicit Recorder(std::string l = "r") : label(std::move(l)) {}
  void awake() override { g_calls.push_back(label + ".awake"); }
  void onEnable() override { g_calls.push_back(label + ".enable"); }
  void start() override { g_calls.push_back(label + ".start"); }
  void fixedUpdate() override { g_calls.push_back(label + ".fixed"); }
  void update() override { g_calls.push_back(label + ".update"); }
  void lateUpdate() override { g_calls.push_back(label + ".late"); }
  void onDisable() override { g_calls.push_back(label + ".disable"); }
  void onDestroy() override { g_calls.push_back(label + ".destroy"); }
};

// Counts frames and physics steps apart, because the two run at different rates.
struct Counter : Component {
  int updates = 0, fixed = 0;
  void update() override { ++updates; }
  void fixedUpdate() override { ++fixed; }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  Engine engine;
};

}  // namespace

// Awake and enable run inside addComponent, while start waits for the next tick and comes before
// that tick's physics step. Destroying is put off as well: the object still gets update and
// lateUpdate in the tick after the call and is taken down at its end. That tick has no length, so
// no physics step appears.
TEST_F(EngineTest, HooksRunInLifecycleOrder) {
  GameObject& o = engine.createObject("a");
  o.addComponent<Recorder>("a");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.awake", "a.enable"}));
  g_calls.clear();

  engine.tick(0.02f);  // exactly one physics step
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.start", "a.fixed", "a.update", "a.late"}));
  g_calls.clear();

  engine.destroy(o);
  engine.tick(0.0f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.update", "a.late", "a.disable", "a.destroy"}));
}

// A physics step is 0.02 s, so one second gives 50 steps over 60 frames. A frame of 1/60 s is
// shorter than a step, which means unused time must carry over: the first frame has no step, the
// second reaches 0.033 s and has one. At scale 0 frames go on with a delta of 0 and no step falls
// due.
TEST_F(EngineTest, NoPhysicsStepsAtTimeScaleZeroAndFixedRateOtherwise) {
  Counter& c = engine.createObject("c").addComponent<Counter>();
  for (int i = 0; i < 60; ++i) engine.tick(1.0f / 60.0f);  // one second
  EXPECT_EQ(c.updates, 60);
  EXPECT_EQ(c.fixed, 50);

  engine.time().setTimeScale(0);
  for (int i = 0; i < 60; ++i) engine.tick(1.0f / 60.0f);
  EXPECT_EQ(c.updates, 120);
  EXPECT_EQ(c.fixed, 50);
  EXPECT_EQ(engine.time().delta(), 0.0f);
}

// The child itself is never switched off; it is inactive through its parent. Its awake is held
// back until the parent is activated and then runs inside setActive, without waiting for a tick.
TEST_F(EngineTest, InactiveObjectsWakeOnlyWhenActivated) {
  GameObject& parent = engine.createObject("p");
  parent.setActive(false);
  GameObject& child = engine.createObject("c", &parent);
  child.addComponent<Recorder>("c");
  EXPECT_TRUE(g_calls.empty());
  engine.tick(0.016f);
  EXPECT_TRUE(g_calls.empty());

  parent.setActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.awake", "c.enable"}));
  g_calls.clear();
  parent.setActive(false);
  parent.setActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.disable", "c.enable"}));  // awake only once
}

TEST_F(EngineTest, StartWaitsUntilTheComponentIsEnabled) {
  GameObject& o = engine.createObject("o");
  Recorder& r = o.addComponent<Recorder>("o");
  r.setEnabled(false);
  // Drops the awake, enable and disable calls made so far, so the list below begins with the
  // second enable.
  g_calls.clear();
  engine.tick(0.01f);
  EXPECT_TRUE(g_calls.empty());
  r.setEnabled(true);
  // Together with the 0.01 s before, this makes 0.015 s, less than the 0.02 s of a step.
  engine.tick(0.005f);  // no physics step due yet
  EXPECT_EQ(g_calls, (std::vector<std::string>{"o.enable", "o.start", "o.update", "o.late"}));
}

// The delay of 0.5 s is 30 frames. The checks stand at 29 frames, about 0.48 s, and 31 frames,
// about 0.52 s, so rounding at the exact moment cannot decide the result.
TEST_F(EngineTest, DelayedDestroyAndRefsReadEmptyAfterwards) {
  GameObject& o = engine.createObject("o");
  Ref<GameObject> ref(&o);
  engine.destroy(o, 0.5f);
  for (int i = 0; i < 29; ++i) engine.tick(1.0f / 60.0f);
  EXPECT_TRUE(ref);
  for (int i = 0; i < 2; ++i) engine.tick(1.0f / 60.0f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.objectCount(), 0u);
}

// Deactivating hides an object from lookups by type and by tag but keeps it: once active again,
// the same object is found under the same tag.
TEST_F(EngineTest, LookupsSeeOnlyActiveObjects) {
  GameObject& a = engine.createObject("a");
  a.setTag("Player");
  a.addComponent<Counter>();
  GameObject& b = engine.createObject("b");
  Counter& second = b.addComponent<Counter>();
  EXPECT_EQ(engine.findAll<Counter>().size(), 2u);
  a.setActive(false);
  EXPECT_EQ(engine.findFirst<Counter>(), &second);
  EXPECT_EQ(engine.findWithTag("Player"), nullptr);
  a.setActive(true);
  EXPECT_EQ(engine.findWithTag("Player"), &a);
}

TEST_F(EngineTest, SpawnedCopiesAreLiveAtTheirPosition) {
  // The copy is built dormant, so its hooks wait until the tree is complete. The lid has no
  // recorder and shows only as a child.
  FunctionPrefab prefab("box", [](Engine& e) {
    GameObject& root = EngineBuilders::createDormant(e, "box");
    root.addComponent<Recorder>("box");
    EngineBuilders::createDormant(e, "lid", &root);
    return &root;
  });
  GameObject* copy = engine.instantiate(prefab, Vec3(1, 2, 3));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
  EXPECT_EQ(copy->children().size(), 1u);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"box.awake", "box.enable"}));
  // This comes after the check of the calls, as a second copy adds its own awake and enable to the
  // list.
  EXPECT_NE(engine.instantiate(prefab, Vec3(0)), copy);
}
