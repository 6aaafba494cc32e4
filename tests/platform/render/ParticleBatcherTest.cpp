// Particles as billboards: the quality budget keeps a stable share of each
// emitter's particles, colours run from start to end over life, paths
// follow the emitter's shape and transform, attracted particles are swept
// onto an orbit round a target that moves and grows, chunks tumble and
// shrink away instead of fading, a thinned emitter holds its colour longer, and
// switched-off emitters draw nothing.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/render/ParticleBatcher.h"
#include "platform/render/ParticlePath.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render_model/ParticleSystem.h"
#include "platform/render_model/RenderModelRegistration.h"

namespace ww {
namespace {

class ParticleBatcherTest : public ::testing::Test {
 protected:
  ParticleSystem& emitter(Vec3 position, int count) {
    GameObject& object = engine.createObject("emitter");
    object.transform().setPosition(position);
    ParticleSystem& system = object.addComponent<ParticleSystem>();
    system.stop();  // only the particles emitted here
    system.setMaxParticles(100000);
    system.setLifetime(2);
    system.emit(count);
    return system;
  }
  ParticleFrame frame(float budget) {
    ParticleFrame out;
    batcher.build(engine.findAll<ParticleSystem>(), budget, out);
    return out;
  }
  std::vector<ParticleInstance> build(float budget) { return frame(budget).soft; }

  Engine engine;
  ParticleBatcher batcher;
};

TEST_F(ParticleBatcherTest, BudgetKeepsItsShareAndTheSameParticles) {
  emitter({0, 0, 0}, 2000);
  const struct {
    float budget;
    size_t low, high;
  } cases[] = {{1.0f, 2000, 2000}, {0.6f, 1100, 1300}, {0.25f, 420, 580}, {0.0f, 0, 0}};
  for (const auto& c : cases) {
    const size_t drawn = build(c.budget).size();
    EXPECT_GE(drawn, c.low) << "budget " << c.budget;
    EXPECT_LE(drawn, c.high) << "budget " << c.budget;
  }
  for (uint64_t serial = 0; serial < 2000; ++serial) {
    if (!ParticleBatcher::withinBudget(serial, 0.25f)) continue;
    EXPECT_TRUE(ParticleBatcher::withinBudget(serial, 0.6f)) << "a lower budget keeps a subset: " << serial;
  }
}

TEST_F(ParticleBatcherTest, ColourRunsFromStartToEndOverLife) {
  ParticleSystem& system = emitter({0, 0, 0}, 1);
  system.setColors({1, 0, 0, 1}, {0, 0, 1, 0});
  system.simulate(0.0001f);
  ParticleInstance young = build(1).at(0);
  EXPECT_EQ(young.color[0], 255);
  EXPECT_EQ(young.color[3], 255);
  system.simulate(1.0f);  // half of the 2 s life
  ParticleInstance middle = build(1).at(0);
  EXPECT_NEAR(middle.color[0], 128, 2);
  EXPECT_NEAR(middle.color[2], 128, 2);
  EXPECT_GT(middle.size, young.size);
}

TEST_F(ParticleBatcherTest, FunnelClimbsAndWidensAlongTheEmittersForward) {
  ParticleShapeSettings funnel{ParticleShape::funnel, 25, 0.5f, 3};
  for (uint64_t serial = 0; serial < 50; ++serial) {
    const Vec3 early = ParticlePath::localPosition(funnel, serial, 0.2f);
    const Vec3 late = ParticlePath::localPosition(funnel, serial, 1.5f);
    EXPECT_NEAR(early.z, 0.6f, 1e-4f);
    EXPECT_NEAR(late.z, 4.5f, 1e-4f);
    EXPECT_GT(std::hypot(late.x, late.y), std::hypot(early.x, early.y));
    EXPECT_EQ(late, ParticlePath::localPosition(funnel, serial, 1.5f)) << "paths are a function of serial and age";
  }

  ParticleSystem& system = emitter({10, 0, 0}, 40);
  system.setShape(ParticleShape::funnel);
  system.transform().setEulerAngles({-90, 0, 0});  // forward turned up, as a tornado's emitters are
  system.simulate(1.0f);
  for (const ParticleInstance& p : build(1)) {
    EXPECT_GT(p.position.y, 1.0f);
    EXPECT_LT(glm::length(Vec2(p.position.x - 10, p.position.z)), 4.0f);
  }
}

TEST_F(ParticleBatcherTest, AttractedParticlesLeaveOnTheirPathThenRideRoundTheTarget) {
  GameObject& tornado = engine.createObject("tornado");
  tornado.transform().setPosition({20, 0, 0});
  ParticleSystem& wreck = emitter({0, 1, 0}, 30);
  wreck.setShape(ParticleShape::sphere);
  wreck.setAttractor(&tornado);
  wreck.setOrbit({0.5f, 2.0f, 1.0f, 6.0f});
  wreck.setLifetime(3);

  wreck.simulate(0.0001f);
  for (const ParticleInstance& p : build(1)) EXPECT_LT(glm::length(p.position - Vec3(0, 1, 0)), 1.0f) << "born at the wreck";

  // Pulled in: every piece is within the orbit's reach of the tornado, above
  // the ground and below the top of the climb; moving and growing the
  // tornado takes the pieces along.
  wreck.simulate(1.0f);
  const auto withinOrbit = [&](Vec3 centre, float scale) {
    for (const ParticleInstance& p : build(1)) {
      const Vec3 offset = p.position - centre;
      EXPECT_LE(glm::length(Vec2(offset.x, offset.z)), 2.0f * 1.2f * scale + 1e-3f);
      EXPECT_GT(offset.y, 0.0f);
      EXPECT_LE(offset.y, 6.0f * scale + 1e-3f);
    }
  };
  withinOrbit({20, 0, 0}, 1);
  const float sizeRoundSmall = build(1).at(0).size;
  tornado.transform().setPosition({-5, 0, 30});
  tornado.transform().setLocalScale(Vec3(4));
  withinOrbit({-5, 0, 30}, 4);
  EXPECT_NEAR(build(1).at(0).size, sizeRoundSmall * 2, 1e-4f) << "pieces swell with the root of the target's scale";

  // It turns: the same piece a moment later is elsewhere on the orbit.
  const Vec3 before = build(1).at(0).position;
  wreck.simulate(0.25f);
  EXPECT_GT(glm::length(build(1).at(0).position - before), 0.5f);
}

TEST_F(ParticleBatcherTest, FollowTargetAttractionAndTheCapOnAttractedParticles) {
  GameObject& tornado = engine.createObject("tornado");
  tornado.transform().setPosition({50, 0, 0});
  ParticleSystem& free = emitter({0, 0, 0}, 100);
  ParticleSystem& swept = emitter({0, 0, 0}, 100);
  swept.setAttractToFollowTarget(true);
  swept.setOrbit({0.1f, 1.0f, 1.0f, 5.0f});
  free.simulate(1);
  swept.simulate(1);

  const auto nearTornado = [&] {
    size_t near = 0;
    for (const ParticleInstance& p : build(1)) near += glm::length(p.position - Vec3(50, 0, 0)) < 10 ? 1 : 0;
    return near;
  };
  EXPECT_EQ(nearTornado(), 0u) << "no follow target: on their own paths";
  batcher.setFollowTarget(&tornado);
  EXPECT_EQ(nearTornado(), 100u);

  batcher.setAttractedCap(30);
  EXPECT_EQ(build(1).size(), 130u) << "the cap thins attracted particles only";
  EXPECT_EQ(nearTornado(), 30u);
}

// Wreck pieces: the same placement as soft particles, drawn as opaque boxes
// that keep their colour, tumble about an axis of their own, and shrink to
// nothing by the end of their life; the cap on attracted pieces counts them.
TEST_F(ParticleBatcherTest, ChunksTumbleKeepTheirColourAndShrinkAway) {
  ParticleSystem& pieces = emitter({0, 0, 0}, 40);
  pieces.setLook(ParticleLook::chunk);
  pieces.setColors({1, 0, 0, 1}, {0, 0, 1, 0});
  pieces.setStartSize(0.5f);
  ParticleSystem& dust = emitter({0, 0, 0}, 10);
  pieces.simulate(0.2f);
  dust.simulate(0.2f);

  const ParticleFrame young = frame(1);
  ASSERT_EQ(young.chunks.size(), 40u);
  EXPECT_EQ(young.soft.size(), 10u) << "soft emitters stay billboards";
  for (const ChunkInstance& c : young.chunks) {
    EXPECT_EQ(c.color[0], 255);
    EXPECT_EQ(c.color[3], 255) << "opaque at every age";
    EXPECT_NEAR(glm::length(Vec3(c.tumble)), 1.0f, 1e-4f);
    EXPECT_NEAR(std::max({c.extents.x, c.extents.y, c.extents.z}), 0.5f * 0.55f, 1e-4f) << "as big as a soft puff shows";
    EXPECT_GE(std::min({c.extents.x, c.extents.y, c.extents.z}), 0.5f * 0.55f * 0.3f - 1e-4f);
  }
  // Young pieces differ in their tumble axes and proportions.
  EXPECT_GT(glm::length(Vec3(young.chunks[0].tumble) - Vec3(young.chunks[1].tumble)), 0.01f);
  EXPECT_NE(young.chunks[0].extents.y, young.chunks[1].extents.y);

  pieces.simulate(0.5f);
  const ParticleFrame later = frame(1);
  EXPECT_GT(std::abs(later.chunks[0].tumble.w - young.chunks[0].tumble.w), 0.5f) << "it turns as it flies";
  EXPECT_EQ(Vec3(later.chunks[0].tumble), Vec3(young.chunks[0].tumble)) << "about the same axis";

  pieces.simulate(1.299f);  // all but a blink of the 2 s life
  const ParticleFrame aged = frame(1);
  const ChunkInstance& old = aged.chunks.at(0);
  EXPECT_LT(old.extents.x, 0.01f) << "shrunk away, not faded";
  EXPECT_EQ(old.color[3], 255);
  EXPECT_GT(old.color[0], old.color[2]) << "still mostly its own colour";

  pieces.setAttractToFollowTarget(true);
  batcher.setAttractedCap(15);
  EXPECT_EQ(frame(1).chunks.size(), 15u);
}

// A funnel turned down below its authored rate holds its puffs' colour
// longer before they fade, at the same size; at or above the authored rate
// the fade is plain.
TEST_F(ParticleBatcherTest, ThinnedEmittersHoldTheirColourLonger) {
  registerRenderModelComponents();
  const ComponentType* type = TypeRegistry::global().find("ParticleSystem");
  ASSERT_NE(type, nullptr);
  ParticleSystem& layer = emitter({0, 0, 0}, 1);
  layer.setColors({1, 1, 1, 1}, {1, 1, 1, 0});
  layer.simulate(1.0f);  // half of the 2 s life
  const struct {
    float authored, now, hold, alpha;  // alpha at half its life, of 255
  } cases[] = {{40, 40, 1, 128}, {40, 80, 1, 128}, {40, 20, 2, 191}, {40, 10, 4, 239}, {40, 4, 4, 239},
               {40, 0, 4, 239}, {0, 0, 1, 128}};
  for (const auto& c : cases) {
    ASSERT_FALSE(type->field("emissionRate")->set(layer, FieldValue::ofFloat(c.authored)));
    layer.resetEmissionRate();
    const float authoredSize = build(1).at(0).size;
    layer.setEmissionRate(c.now);
    EXPECT_NEAR(ParticleBatcher::fadeHold(layer), c.hold, 1e-5f) << c.authored << " -> " << c.now;
    const ParticleInstance drawn = build(1).at(0);
    EXPECT_NEAR(drawn.color[3], c.alpha, 1) << c.authored << " -> " << c.now;
    EXPECT_EQ(drawn.size, authoredSize) << "the same pixels";
  }
  layer.setLook(ParticleLook::chunk);
  layer.setEmissionRate(0);
  EXPECT_EQ(frame(1).chunks.at(0).color[3], 255) << "chunks never fade";
}

TEST_F(ParticleBatcherTest, SecondaryColourTakesAboutHalfThePieces) {
  ParticleSystem& system = emitter({0, 0, 0}, 400);
  system.setColors({1, 0, 0, 1}, {1, 0, 0, 0});
  system.setSecondaryColor({0, 0, 1, 1});
  system.simulate(0.0001f);
  size_t blue = 0;
  for (const ParticleInstance& p : build(1)) blue += p.color[2] > 200 ? 1 : 0;
  EXPECT_GT(blue, 150u);
  EXPECT_LT(blue, 250u);
}

TEST_F(ParticleBatcherTest, SwitchedOffEmittersDrawNothing) {
  emitter({0, 0, 0}, 10);
  ParticleSystem& off = emitter({5, 0, 0}, 10);
  off.gameObject().setActive(false);  // deactivating clears its particles as well
  EXPECT_EQ(build(1).size(), 10u);
}

}  // namespace
}  // namespace ww
