// The contact step as the game sees it: one enter per start of overlap, the
// pair kinds, disabling and removal, re-binned statics, growing shapes,
// reproducible event order, the sphere query and refused input.
#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace ww {
namespace {

using Events = std::vector<ContactEvent>;

class PhysicsWorldTest : public ::testing::Test {
 protected:
  // Volumes are triggers unless told otherwise, so a pair reports without either side needing a
  // body.
  VolumeId addStatic(const Shape& shape, glm::vec3 position, bool isTrigger = true) {
    VolumeDesc desc;
    desc.shape = shape;
    desc.pose.position = position;
    desc.isTrigger = isTrigger;
    desc.isStatic = true;
    return world.add(desc);
  }

  VolumeId addMover(const Shape& shape, glm::vec3 position, bool isTrigger = true, bool hasBody = false) {
    VolumeDesc desc;
    desc.shape = shape;
    desc.pose.position = position;
    desc.isTrigger = isTrigger;
    desc.hasBody = hasBody;
    return world.add(desc);
  }

  // The pose is replaced whole, which also sets the yaw back to zero.
  void moveTo(VolumeId id, glm::vec3 position) { ASSERT_TRUE(world.setPose(id, {position, 0.0f})); }
  Events step() { return world.step(); }

  PhysicsWorld world;
};

// The arguments must come in slot order, lower index first, as the world reports them. In these
// tests that is the order in which the volumes were added.
ContactEvent enter(VolumeId a, VolumeId b) { return {ContactKind::TriggerEnter, a, b}; }
ContactEvent exit(VolumeId a, VolumeId b) { return {ContactKind::TriggerExit, a, b}; }

TEST_F(PhysicsWorldTest, EntersOncePerOverlapAndAgainAfterLeaving) {
  // Box sizes are half extents, so the car covers x 8 to 12. The tornado's radius is 1.5: from x =
  // 7 it reaches 8.5 and touches, from x = 20 only 18.5 and is clear.
  const VolumeId car = addStatic(Shape::box({2, 1, 1}), {10, 1, 0});
  const VolumeId tornado = addMover(Shape::cylinder(1.5f, 3), {0, 3, 0});
  EXPECT_EQ(step(), Events{});

  moveTo(tornado, {7, 3, 0});
  EXPECT_EQ(step(), Events{enter(car, tornado)});
  EXPECT_TRUE(world.inContact(car, tornado));
  moveTo(tornado, {9, 3, 0.5f});
  EXPECT_EQ(step(), Events{});
  // A step with nothing moved in between must stay silent as well.
  EXPECT_EQ(step(), Events{});

  moveTo(tornado, {20, 3, 0});
  EXPECT_EQ(step(), Events{exit(car, tornado)});
  EXPECT_EQ(step(), Events{});
  moveTo(tornado, {11, 3, 0});
  EXPECT_EQ(step(), Events{enter(car, tornado)});
}

struct KindCase {
  std::string name;
  bool firstStatic, firstTrigger, firstBody;
  bool secondStatic, secondTrigger, secondBody;
  // When this is false the two kinds below are ignored; the table fills them in only because the
  // initializer needs values.
  bool reported;
  ContactKind enterKind;
  ContactKind exitKind;
};

TEST_F(PhysicsWorldTest, PairKindsFollowTriggerAndBodyFlags) {
  const auto trigger = ContactKind::TriggerEnter;
  const auto triggerExit = ContactKind::TriggerExit;
  const auto collision = ContactKind::CollisionEnter;
  const auto collisionExit = ContactKind::CollisionExit;
  const std::vector<KindCase> cases = {
      {"moving_trigger_static_solid", false, true, false, true, false, false, true, trigger, triggerExit},
      {"moving_solid_static_trigger", false, false, false, true, true, false, true, trigger, triggerExit},
      {"moving_body_static_solid", false, false, true, true, false, false, true, collision, collisionExit},
      {"moving_solid_moving_body", false, false, false, false, false, true, true, collision, collisionExit},
      {"moving_trigger_moving_body", false, true, false, false, false, true, true, trigger, triggerExit},
      {"two_moving_triggers", false, true, false, false, true, false, true, trigger, triggerExit},
      {"solids_without_body", false, false, false, true, false, false, false, trigger, triggerExit},
      {"two_static_triggers", true, true, false, true, true, false, false, trigger, triggerExit},
      {"static_body_static_solid", true, false, true, true, false, false, false, trigger, triggerExit},
  };
  for (const KindCase& test : cases) {
    // A world per case keeps slots and contacts of one case out of the next, so the first volume
    // is always the lower index.
    PhysicsWorld local;
    VolumeDesc first;
    first.shape = Shape::sphere(1);
    first.pose.position = {5, 0, 0};
    first.isStatic = test.firstStatic;
    first.isTrigger = test.firstTrigger;
    first.hasBody = test.firstBody;
    VolumeDesc second = first;
    second.isStatic = test.secondStatic;
    second.isTrigger = test.secondTrigger;
    second.hasBody = test.secondBody;
    second.pose.position = {20, 0, 0};
    const VolumeId a = local.add(first);
    const VolumeId b = local.add(second);
    // Settles the start with the spheres 15 apart, so that whatever the next step reports comes
    // from the move. At 5.5 the centres are 0.5 apart, well under the two radii of 1.
    local.step();
    // Statics may be placed too: moving one is how it gets near the other.
    local.setPose(b, {{5.5f, 0, 0}, 0});
    const Events entered = local.step();
    local.setPose(b, {{20, 0, 0}, 0});
    const Events left = local.step();
    if (!test.reported) {
      EXPECT_EQ(entered, Events{}) << test.name;
      EXPECT_EQ(left, Events{}) << test.name;
      continue;
    }
    // The inner parentheses are needed: the preprocessor does not treat braces as grouping and
    // would split the macro's arguments at these commas.
    EXPECT_EQ(entered, (Events{{test.enterKind, a, b}})) << test.name;
    EXPECT_EQ(left, (Events{{test.exitKind, a, b}})) << test.name;
  }
}

TEST_F(PhysicsWorldTest, DisabledVolumeTakesNoContactsAndReportsNoExit) {
  // The house reaches x = 4 and the sphere comes down to x = 3, so they touch from the start.
  const VolumeId house = addStatic(Shape::box({4, 3, 4}), {0, 3, 0});
  const VolumeId tornado = addMover(Shape::sphere(2), {5, 1, 0});
  ASSERT_EQ(step(), Events{enter(house, tornado)});

  ASSERT_TRUE(world.setEnabled(house, false));
  // The contact goes when the volume is disabled, not at the next step. Moving the tornado away
  // later therefore has no exit left to report.
  EXPECT_FALSE(world.inContact(house, tornado));
  EXPECT_EQ(step(), Events{});
  moveTo(tornado, {30, 1, 0});
  EXPECT_EQ(step(), Events{});
  moveTo(tornado, {5, 1, 0});
  EXPECT_EQ(step(), Events{});
  // The sphere lies inside the house, so the count of zero shows that queries skip disabled
  // volumes too.
  EXPECT_EQ(world.overlapSphere({0, 3, 0}, 1, [](VolumeId) {}), 0u);
}

TEST_F(PhysicsWorldTest, ReenablingWhileOverlappingEntersAgain) {
  const VolumeId pickup = addStatic(Shape::sphere(1), {0, 1, 0});
  const VolumeId tornado = addMover(Shape::cylinder(2, 2), {1, 2, 0});
  ASSERT_EQ(step(), Events{enter(pickup, tornado)});

  world.setEnabled(tornado, false);
  EXPECT_EQ(step(), Events{});
  world.setEnabled(tornado, true);
  // The contact was dropped when the tornado was disabled, so this is a fresh enter although
  // neither volume moved.
  EXPECT_EQ(step(), Events{enter(pickup, tornado)});

  // Off and on again between two steps still counts as a new start.
  world.setEnabled(pickup, false);
  world.setEnabled(pickup, true);
  // The flag is back where it was, but disabling already dropped the contact. The step reports a
  // new enter with no exit before it.
  EXPECT_EQ(step(), Events{enter(pickup, tornado)});
  EXPECT_EQ(step(), Events{});
}

TEST_F(PhysicsWorldTest, VolumeAddedDisabledStaysSilentUntilEnabled) {
  VolumeDesc blast;
  blast.shape = Shape::sphere(30);
  blast.isTrigger = true;
  blast.enabled = false;
  const VolumeId nuke = world.add(blast);
  // The car is solid, so the pair is a trigger pair through the blast alone.
  const VolumeId car = addStatic(Shape::box({2, 1, 1}), {-25, 0, 10}, false);
  EXPECT_EQ(step(), Events{});
  world.setEnabled(nuke, true);
  EXPECT_EQ(step(), Events{enter(nuke, car)});
}

TEST_F(PhysicsWorldTest, RemovedVolumeIsForgottenAndItsIdGoesStale) {
  int tag = 0;
  const VolumeId pole = addStatic(Shape::cylinder(0.2f, 3), {0, 3, 0});
  VolumeDesc debris;
  debris.shape = Shape::box({0.5f, 0.5f, 0.5f});
  debris.pose.position = {0.5f, 1, 0};
  debris.isTrigger = true;
  // The world hands back this pointer as given, so comparing addresses shows which volume
  // answered. The tag outlives its use because it is local to the test.
  debris.user = &tag;
  const VolumeId piece = world.add(debris);
  ASSERT_EQ(step(), Events{enter(pole, piece)});

  ASSERT_TRUE(world.remove(piece));
  EXPECT_EQ(step(), Events{});  // no exit for a removed volume
  EXPECT_FALSE(world.contains(piece));
  // From here on each call gets a stale id and must answer with false, nothing or null rather than
  // act on the slot.
  EXPECT_FALSE(world.remove(piece));
  EXPECT_FALSE(world.setPose(piece, {}));
  EXPECT_FALSE(world.setShape(piece, Shape::sphere(1)));
  EXPECT_FALSE(world.setEnabled(piece, true));
  EXPECT_FALSE(world.isEnabled(piece));
  EXPECT_FALSE(world.describe(piece).has_value());
  EXPECT_EQ(world.user(piece), nullptr);
  EXPECT_FALSE(world.contains(VolumeId{}));
  // This index lies far beyond the slots in use, so the lookup has to check the range as well as
  // the generation.
  EXPECT_FALSE(world.contains(VolumeId{999, 1}));

  // The freed slot is reused under a new generation; the old id stays stale.
  const VolumeId reused = world.add(debris);
  EXPECT_EQ(reused.index, piece.index);
  EXPECT_NE(reused, piece);
  // The stale id names the same slot as the new piece. Had the move gone through, the piece would
  // stand 100 m away and the enter expected below would be missing.
  EXPECT_FALSE(world.setPose(piece, {{100, 0, 0}, 0}));
  EXPECT_EQ(world.user(reused), &tag);
  EXPECT_EQ(step(), Events{enter(pole, reused)});
  EXPECT_EQ(world.volumeCount(), 2u);
}

TEST_F(PhysicsWorldTest, MovedStaticIsFoundWhereItNowStands) {
  const VolumeId tornado = addMover(Shape::sphere(1.5f), {0, 0, 0});
  const VolumeId coin = addStatic(Shape::sphere(0.5f), {-50, 0, -50});
  EXPECT_EQ(step(), Events{});
  // The coin lands about 1.41 from the tornado, within the combined radii of 2. Only the static
  // moves, so the contact depends on its being looked up at its new place.
  ASSERT_TRUE(world.setPose(coin, {{1, 0, 1}, 0}));
  EXPECT_EQ(step(), Events{enter(tornado, coin)});
  ASSERT_TRUE(world.setPose(coin, {{-50, 0, -50}, 0}));
  EXPECT_EQ(step(), Events{exit(tornado, coin)});
  // Now the mover goes to the coin, which has returned to its first position, so the index must
  // hold it there again.
  moveTo(tornado, {-49, 0, -49});
  EXPECT_EQ(step(), Events{enter(tornado, coin)});
}

TEST_F(PhysicsWorldTest, GrowingShapeReachesFartherVolumesInTurn) {
  const VolumeId nuke = addMover(Shape::sphere(1), {0, 0, 0});
  std::vector<VolumeId> houses;
  // The near faces stand 9, 19 and 29 from the blast. Radii of 9.5, 19.5 and 29.5 each reach just
  // one more house, and the last still falls short of the stadium at 30.
  for (int ring = 1; ring <= 3; ++ring) houses.push_back(addStatic(Shape::box({1, 1, 1}), {0, 0, -10.0f * ring}));
  // Far wider than any cell; its near side is 30 m from the blast.
  const VolumeId stadium = addStatic(Shape::box({150, 10, 150}), {180, 0, 0});
  EXPECT_EQ(step(), Events{});
  for (int ring = 1; ring <= 3; ++ring) {
    ASSERT_TRUE(world.setShape(nuke, Shape::sphere(10.0f * ring - 0.5f)));
    EXPECT_EQ(step(), Events{enter(nuke, houses[ring - 1])}) << ring;
  }
  ASSERT_TRUE(world.setShape(nuke, Shape::sphere(30.5f)));
  EXPECT_EQ(step(), Events{enter(nuke, stadium)});
  ASSERT_TRUE(world.setShape(nuke, Shape::sphere(0.5f)));
  // Shrinking lets go of everything in one step, and the exits come in slot order.
  EXPECT_EQ(step(), (Events{exit(nuke, houses[0]), exit(nuke, houses[1]), exit(nuke, houses[2]),
                            exit(nuke, stadium)}));
}

// A blast grows over a lattice of props sitting on cell borders and corners,
// on both sides of the origin: each prop enters exactly once, when the sphere
// first reaches it.
TEST_F(PhysicsWorldTest, BlastOverBorderLatticeEntersEachPropOnce) {
  std::vector<VolumeId> props;
  // Steps of 2 are exact in float, so the loop reaches 40 and makes 41 by 41, or 1681 props,
  // standing squarely on their coordinates.
  for (float x = -40.0f; x <= 40.0f; x += 2.0f) {
    for (float z = -40.0f; z <= 40.0f; z += 2.0f) props.push_back(addStatic(Shape::box({0.5f, 1, 0.5f}), {x, 0, z}));
  }
  // The blast is added last and so has the highest index, which is why it is always the b of an
  // event. Its centre lies inside the prop at the origin, so that one enters in the first step.
  const VolumeId blast = addMover(Shape::sphere(0.1f), {0.25f, 0, -0.25f});
  std::vector<int> enters(props.size(), 0);
  for (float radius = 0.1f; radius <= 31.0f; radius += 0.7f) {
    ASSERT_TRUE(world.setShape(blast, Shape::sphere(radius)));
    for (const ContactEvent& event : step()) {
      ASSERT_EQ(event.kind, ContactKind::TriggerEnter);
      ASSERT_EQ(event.b, blast);
      // Using the slot index to count works because the props were the first volumes added to an
      // empty world, making slot i the same as props[i].
      ++enters[event.a.index];
    }
  }
  // The sphere only grew, so whatever it touches now entered once, never left.
  const auto blastNow = world.describe(blast);
  // The shape is read back from the world because the loop's last radius, about 30.9, is out of
  // scope and depends on float summing.
  const PlacedShape finalBlast(blastNow->shape, blastNow->pose);
  std::size_t reached = 0;
  for (std::size_t i = 0; i < props.size(); ++i) {
    const auto prop = world.describe(props[i]);
    const bool touching = PlacedShape(prop->shape, prop->pose).overlaps(finalBlast);
    EXPECT_EQ(enters[i], touching ? 1 : 0) << "prop " << i;
    reached += touching ? 1 : 0;
  }
  // A circle of radius 30.9 with one prop per 4 square metres holds about 750, so the test cannot
  // pass on a blast that hardly reaches anything.
  EXPECT_GT(reached, 600u);
  // Pairs of statics are never contacts, so the world's total is exactly the props under the
  // blast.
  EXPECT_EQ(world.contactCount(), reached);
}

TEST_F(PhysicsWorldTest, EventsComeSortedAndTheSameForTheSameInputs) {
  const auto build = [](PhysicsWorld& target) {
    std::vector<VolumeId> movers;
    for (int i = 0; i < 30; ++i) {
      VolumeDesc prop;
      prop.shape = (i % 2 == 0) ? Shape::box({1, 1, 1}) : Shape::cylinder(1, 1);
      // 7 and 30 share no factor, so the 30 props get 30 different x values from -15 to 14, while
      // z runs from -4 to 4.
      prop.pose = {{static_cast<float>((i * 7) % 30) - 15.0f, 0, static_cast<float>((i * 11) % 9) - 4.0f}, 15.0f * i};
      prop.isStatic = true;
      // Every third prop is solid. The movers have bodies, so the run yields both trigger and
      // collision events.
      prop.isTrigger = i % 3 != 0;
      target.add(prop);
      // Movers follow props 4, 14 and 24, so their slots lie among those of the props and a mover
      // can be either side of a pair.
      if (i % 10 != 4) continue;
      VolumeDesc mover;
      mover.shape = Shape::sphere(3);
      mover.pose.position = {-20, 0, 0};
      mover.hasBody = true;
      movers.push_back(target.add(mover));
    }
    return movers;
  };
  PhysicsWorld first;
  PhysicsWorld second;
  const std::vector<VolumeId> moversA = build(first);
  const std::vector<VolumeId> moversB = build(second);
  std::size_t total = 0;
  for (int frame = 0; frame < 40; ++frame) {
    for (std::size_t m = 0; m < moversA.size(); ++m) {
      // All three start at x = -20, overlapping one another, and then advance at 1, 1.3 and 1.6
      // per frame. They also part from each other while crossing the props.
      const Pose pose{{-20.0f + frame * (1.0f + 0.3f * m), 0, 2.0f - 2.0f * m}, 0};
      first.setPose(moversA[m], pose);
      second.setPose(moversB[m], pose);
    }
    const Events events = first.step();
    EXPECT_EQ(events, second.step()) << "frame " << frame;
    for (std::size_t i = 1; i < events.size(); ++i) {
      // The comparison is strict, so a pair reported twice in one step fails as well.
      const bool ordered = events[i - 1].a.index < events[i].a.index ||
                           (events[i - 1].a.index == events[i].a.index && events[i - 1].b.index < events[i].b.index);
      EXPECT_TRUE(ordered) << "frame " << frame << " event " << i;
    }
    for (const ContactEvent& event : events) EXPECT_LT(event.a.index, event.b.index);
    total += events.size();
  }
  EXPECT_GT(total, 40u);
}

TEST_F(PhysicsWorldTest, OverlapSphereVisitsEnabledVolumesOnceInSlotOrder) {
  // The road is 1000 m long and spans many cells, yet must be visited once. The disabled sphere at
  // the origin is also within reach, so leaving it out is due to its flag alone.
  const VolumeId road = addStatic(Shape::box({500, 0.1f, 3}), {0, 0, 0}, false);
  const VolumeId far = addStatic(Shape::sphere(1), {40, 0, 40});
  // Sideways the lamp is about 2.83 from the query centre, or 2.63 less its radius, just inside
  // the 3 asked for.
  const VolumeId lamp = addStatic(Shape::cylinder(0.2f, 4), {2, 4, 4});
  const VolumeId body = addMover(Shape::box({1, 1, 1}), {-3, 1, 2}, false, true);
  const VolumeId off = addStatic(Shape::sphere(1), {0, 1, 0});
  world.setEnabled(off, false);
  std::vector<VolumeId> seen;
  EXPECT_EQ(world.overlapSphere({0, 1, 2}, 3, [&seen](VolumeId id) { seen.push_back(id); }), 3u);
  EXPECT_EQ(seen, (std::vector<VolumeId>{road, lamp, body}));
  (void)far;

  // A visit that disables a later hit: that one is skipped.
  seen.clear();
  world.overlapSphere({0, 1, 2}, 3, [&](VolumeId id) {
    seen.push_back(id);
    // The body is switched off during the first visit, to the road, two hits before its own turn.
    // The query must therefore look at the flag again right before each visit.
    world.setEnabled(body, false);
  });
  EXPECT_EQ(seen, (std::vector<VolumeId>{road, lamp}));
}

TEST_F(PhysicsWorldTest, RefusesBadShapesAndPoses) {
  int warnings = 0;
  // The sink refers to a local counter, so it has to be unset before the test returns. The checks
  // below are EXPECTs, which do not leave the function early.
  log::setSink([&warnings](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  const float nan = std::nanf("");
  VolumeDesc bad;
  bad.shape = Shape::sphere(-1);
  EXPECT_TRUE(world.add(bad).isNull());
  bad.shape = Shape::box({1, nan, 1});
  EXPECT_TRUE(world.add(bad).isNull());
  bad.shape = Shape::sphere(1);
  // This position is finite but too far out: coordinates have a limit as well as having to be
  // numbers.
  bad.pose.position.x = 2e6f;
  EXPECT_TRUE(world.add(bad).isNull());
  EXPECT_EQ(warnings, 3);
  EXPECT_EQ(world.volumeCount(), 0u);

  const VolumeId good = addMover(Shape::sphere(1), {1, 2, 3});
  // One bad component refuses the whole change. The checks after these calls show the earlier pose
  // and radius still in place.
  EXPECT_FALSE(world.setPose(good, {{nan, 0, 0}, 0}));
  EXPECT_FALSE(world.setPose(good, {{0, 0, 0}, INFINITY}));
  EXPECT_FALSE(world.setShape(good, Shape::cylinder(1, -0.5f)));
  EXPECT_EQ(world.describe(good)->pose.position, glm::vec3(1, 2, 3));
  EXPECT_EQ(world.describe(good)->shape.radius, 1.0f);
  EXPECT_EQ(world.overlapSphere({0, 0, 0}, nan, [](VolumeId) {}), 0u);

  const PhysicsWorld fallback(0.0f);
  EXPECT_EQ(fallback.cellSize(), PhysicsWorld::kDefaultCellSize);
  // Only one warning was added since the count of 3, over the refused changes, the NaN query and
  // the zero cell size together.
  EXPECT_EQ(warnings, 4);
  log::setSink(nullptr);
}

}  // namespace
}  // namespace ww
