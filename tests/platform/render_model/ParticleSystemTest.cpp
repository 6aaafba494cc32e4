// The particle count model: spawns follow rate x scaled time whatever the frame
// rate, particles expire after their lifetime, bursts, the cap, the budget's
// rate override, playback and the list of systems switched on.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/EngineBuilders.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render_model/ParticleSystem.h"
#include "platform/render_model/RenderModelRegistration.h"

namespace ww {
namespace {

// Counts particles against spawn times worked out by hand. makeSystem() sets a system up while its
// object is dormant and then makes it live. After that, time reaches it either through engine
// ticks, which apply the time scale, or through simulate(), which moves that one system by an
// exact step. The tests then read counts, ages and serial numbers, where serials start at 0 and
// index 0 is the oldest living particle.
class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& makeSystem(float rate, float lifetime, bool playOnAwake = true) {
    // Kept dormant until the settings are in, so that play on awake starts with these values and
    // not the defaults.
    GameObject& object = EngineBuilders::createDormant(engine, "smoke");
    ParticleSystem& system = object.addComponent<ParticleSystem>();
    system.setEmissionRate(rate);
    system.setLifetime(lifetime);
    system.setPlayOnAwake(playOnAwake);
    // High enough that the cap plays no part unless a test lowers it.
    system.setMaxParticles(100000);
    EngineBuilders::makeLive(engine, object);
    return system;
  }
  void runFrames(int frames, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) engine.tick(dt);
  }

  Engine engine;
};

TEST_F(ParticleSystemTest, CountGrowsWithRateTimesScaledTime) {
  ParticleSystem& system = makeSystem(20, 100);
  runFrames(100);  // 1.667 s
  // 100 frames of 1/60 s at 20 per second make 33.3 births, so 33. The fraction carries over: half
  // a second of game time later the total is 43.3, so 43.
  EXPECT_EQ(system.particleCount(), 33);
  engine.time().setTimeScale(0.5f);
  runFrames(60);  // 0.5 s of game time
  EXPECT_EQ(system.particleCount(), 43);
  engine.time().setTimeScale(0);
  runFrames(60);
  EXPECT_EQ(system.particleCount(), 43);  // paused: no spawns
}

TEST_F(ParticleSystemTest, SteadyStateIsRateTimesLifetimeAtAnyFrameRate) {
  struct Case {
    const char* name;
    std::vector<float> steps;
  };
  // 301 steps of 0.01 s reach 3.01 s, as do the other two cases. Ending just past the birth due at
  // 3.00 keeps rounding from deciding whether it counts.
  std::vector<float> fine(301, 0.01f);
  const Case cases[] = {
      {"100 fps", fine},
      {"uneven frames", {0.5f, 0.01f, 1.2f, 0.3f, 0.7f, 0.25f, 0.05f}},
      {"one long stall", {3.01f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem& system = makeSystem(20, 0.5f);
    for (float step : c.steps) system.simulate(step);
    EXPECT_EQ(system.particleCount(), 10);  // births in (2.51, 3.01]: 2.55 ... 3.00
    // Births come every 0.05 s, so 3.01 s holds 60 of them. The one at 2.55 s is the 51st and has
    // serial 50. The long stall must give the same ages, so births are dated within a step and not
    // at its end.
    EXPECT_EQ(system.emittedTotal(), 60u);
    EXPECT_NEAR(system.particleAge(0), 0.46f, 1e-3f);  // the oldest, born at 2.55
    EXPECT_EQ(system.particleSerial(0), 50u);
  }
}

TEST_F(ParticleSystemTest, BurstsComeAtEachCycleStartAndExpireTogether) {
  ParticleSystem& once = makeSystem(0, 1, false);
  once.setBurstCount(12);
  once.setLooping(false);
  once.setDuration(0.2f);
  EXPECT_EQ(once.particleCount(), 0);
  once.play();
  EXPECT_EQ(once.particleCount(), 12);
  once.simulate(0.9f);
  EXPECT_EQ(once.particleCount(), 12);
  // At 0.9 s the 0.2 s cycle is over but the burst, with its 1 s lifetime, is still alive.
  // Finished needs both: no longer playing and no particles left.
  EXPECT_FALSE(once.playing());
  EXPECT_FALSE(once.finished());
  once.simulate(0.2f);
  EXPECT_EQ(once.particleCount(), 0);
  EXPECT_TRUE(once.finished());

  ParticleSystem& pulses = makeSystem(0, 0.5f, false);
  pulses.setBurstCount(5);
  pulses.setDuration(1);
  pulses.play();
  std::vector<int> counts;
  // Bursts fall at 0, 1 and 2 s and live half a second. The 0.7 s step, from 1.4 to 2.1, sees the
  // second burst die and the third one born, so the count is 5 on both sides of it.
  for (float step : {0.3f, 0.4f, 0.4f, 0.3f, 0.7f, 0.5f}) {
    pulses.simulate(step);
    counts.push_back(pulses.particleCount());
  }
  // At t = 0.3, 0.7, 1.1, 1.4, 2.1 (one step across the cycle start at 2), 2.6.
  EXPECT_EQ(counts, (std::vector<int>{5, 0, 5, 5, 5, 0}));
}

TEST_F(ParticleSystemTest, CapDropsSpawnsAndShrinkingDropsTheOldest) {
  ParticleSystem& system = makeSystem(100, 10);
  system.setMaxParticles(8);
  system.simulate(1);
  EXPECT_EQ(system.particleCount(), 8);
  // 100 births were due, but those over the cap are neither counted as emitted nor given a serial.
  EXPECT_EQ(system.emittedTotal(), 8u);
  system.setMaxParticles(3);
  EXPECT_EQ(system.particleCount(), 3);
  // Serials 0 to 4 go and 5, 6 and 7 stay.
  EXPECT_EQ(system.particleSerial(0), 5u);
  system.emit(10);
  EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticleSystemTest, BudgetOverridesTheRateUntilReset) {
  ParticleSystem& system = makeSystem(0, 100);
  // makeSystem() set its rate of 0 through setEmissionRate(), which overrides the rate without
  // touching the authored one. The reset therefore uncovers the authored default.
  system.resetEmissionRate();
  EXPECT_EQ(system.emissionRate(), system.authoredEmissionRate());
  const float authored = system.authoredEmissionRate();
  system.setEmissionRate(0);
  system.simulate(2);
  EXPECT_EQ(system.particleCount(), 0);
  system.setEmissionRate(-5);
  EXPECT_EQ(system.emissionRate(), 0.0f);
  system.setEmissionRate(4);
  system.simulate(1.1f);
  // 1.1 s at 4 per second is 4.4 births, so 4. The two seconds spent at rate 0 built up no
  // backlog.
  EXPECT_EQ(system.particleCount(), 4);
  EXPECT_EQ(system.authoredEmissionRate(), authored);
  system.resetEmissionRate();
  EXPECT_EQ(system.emissionRate(), authored);
}

TEST_F(ParticleSystemTest, PlaybackStopsEmissionAndSwitchingOffClears) {
  ParticleSystem& system = makeSystem(10, 5);
  system.setLooping(false);
  system.setDuration(1);
  system.simulate(3);
  EXPECT_EQ(system.particleCount(), 10);  // emitted during the one-second cycle only
  EXPECT_FALSE(system.playing());

  system.gameObject().setActive(false);
  EXPECT_EQ(system.particleCount(), 0);
  system.gameObject().setActive(true);  // plays on enable again
  EXPECT_TRUE(system.playing());
  // The system starts afresh after being switched on: 0.55 s at 10 per second is 5.5 births, so 5.
  system.simulate(0.55f);
  EXPECT_EQ(system.particleCount(), 5);
  system.stop();
  system.simulate(1);
  // Stopping ends the births but leaves living particles to age, and at most 1.55 s old they are
  // well within their 5 s lifetime.
  EXPECT_EQ(system.particleCount(), 5);

  ParticleSystem& idle = makeSystem(10, 5, false);
  idle.simulate(1);
  EXPECT_EQ(idle.particleCount(), 0);
  // A system that has never played counts as finished too, since it neither plays nor holds
  // particles.
  EXPECT_TRUE(idle.finished());
}

TEST_F(ParticleSystemTest, SceneDataSetsTheAuthoredRateNamedShapeAndLook) {
  registerRenderModelComponents();
  GameObject& object = EngineBuilders::createDormant(engine, "dust");
  ParticleSystem& system = object.addComponent<ParticleSystem>();
  const ComponentType* type = TypeRegistry::global().find("ParticleSystem");
  ASSERT_NE(type, nullptr);
  // A whole number is accepted for this float field. Writing the field sets the authored rate as
  // well as the current one, while the operation further down changes just the current one.
  ASSERT_FALSE(type->field("emissionRate")->set(system, FieldValue::ofInt(30)));
  ASSERT_FALSE(type->field("shape")->set(system, FieldValue::ofString("funnel")));
  EXPECT_TRUE(type->field("shape")->set(system, FieldValue::ofString("spiral")));
  EXPECT_EQ(system.emissionRate(), 30.0f);
  EXPECT_EQ(system.authoredEmissionRate(), 30.0f);
  EXPECT_EQ(system.shape(), ParticleShape::funnel);
  EXPECT_EQ(system.look(), ParticleLook::soft);
  ASSERT_FALSE(type->field("look")->set(system, FieldValue::ofString("Chunk")));
  EXPECT_TRUE(type->field("look")->set(system, FieldValue::ofString("shard")));
  EXPECT_EQ(system.look(), ParticleLook::chunk);
  ASSERT_FALSE(type->operation("SetEmissionRate")->call(system, FieldValue::ofFloat(7.5)));
  EXPECT_EQ(system.emissionRate(), 7.5f);
  EXPECT_EQ(system.authoredEmissionRate(), 30.0f);
}

// The drawer reads the systems switched on from this list, not a search.
TEST_F(ParticleSystemTest, SwitchedOnListFollowsEnablingAndActivation) {
  GameObject& dormant = EngineBuilders::createDormant(engine, "dust");
  ParticleSystem& waiting = dormant.addComponent<ParticleSystem>();
  EXPECT_TRUE(ParticleSystem::onIn(engine).empty()) << "not live yet";
  ParticleSystem& smoke = makeSystem(20, 1);
  EngineBuilders::makeLive(engine, dormant);
  // Although made first, the waiting system is listed second, because the order is that of going
  // live.
  EXPECT_EQ(ParticleSystem::onIn(engine), (std::vector<ParticleSystem*>{&smoke, &waiting}));
  smoke.setEnabled(false);
  EXPECT_EQ(ParticleSystem::onIn(engine), (std::vector<ParticleSystem*>{&waiting}));
  dormant.setActive(false);
  EXPECT_TRUE(ParticleSystem::onIn(engine).empty());
  smoke.setEnabled(true);
  EXPECT_EQ(ParticleSystem::onIn(engine), (std::vector<ParticleSystem*>{&smoke}));
}

}  // namespace
}  // namespace ww
