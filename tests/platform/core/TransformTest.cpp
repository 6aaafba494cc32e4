// Transforms: yaw read back exactly, local-axis rotation, parents, change stamps.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Engine.h"

using namespace ww;

TEST(Transform, YawSetFromAnglesReadsBackExactly) {
  Engine e;
  Transform& t = e.createObject("t").transform();
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 45.5f}) {
    t.setEulerAngles(Vec3(0, yaw, 0));
    // Compared without a tolerance on purpose: a yaw worked out again from the rotation could come
    // back slightly off, and this one must not.
    EXPECT_EQ(t.yaw(), yaw);
  }
  // Yaw is read back from 0 up to but not including 360, so -90 becomes 270 and 360 becomes 0.
  t.setEulerAngles(Vec3(0, -90, 0));
  EXPECT_EQ(t.yaw(), 270.0f);
  t.setEulerAngles(Vec3(0, 360, 0));
  EXPECT_EQ(t.yaw(), 0.0f);
}

TEST(Transform, RotateAboutLocalAxisAndReadAnglesBack) {
  Engine e;
  Transform& t = e.createObject("t").transform();
  t.setEulerAngles(Vec3(0, 90, 0));
  // After the 90 degree yaw the object's x axis lies along world -z. A turn about world x instead
  // would leave different angles.
  t.rotate(Vec3(1, 0, 0), 30);  // pitch about the object's own x
  const Vec3 a = t.eulerAngles();
  EXPECT_NEAR(a.x, 30, 1e-3);
  EXPECT_NEAR(a.y, 90, 1e-3);
  EXPECT_NEAR(a.z, 0, 1e-3);
  // Rebuilding the rotation from the three angles checks that they are read in the same order in
  // which fromEuler() applies them.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(t.forward(), Transform::fromEuler(a) * Vec3(0, 0, 1), 1e-4f)));
}

TEST(Transform, ChildFollowsParentAndKeepsWorldPoseWhenReparented) {
  Engine e;
  GameObject& parent = e.createObject("p");
  parent.transform().setPosition(Vec3(10, 0, 0));
  parent.transform().setEulerAngles(Vec3(0, 90, 0));
  parent.transform().setLocalScale(Vec3(2));
  GameObject& child = e.createObject("c", &parent);
  child.transform().setLocalPosition(Vec3(0, 0, 1));
  // The parent's scale makes the offset (0, 0, 2), its yaw turns +z into +x, and its position adds
  // 10, which gives x = 12.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), Vec3(12, 0, 0), 1e-4f)));
  EXPECT_EQ(child.transform().lossyScale(), Vec3(2));

  // Called without a second argument, setParent() keeps the world position, so the local one has
  // to be worked out anew.
  child.setParent(nullptr);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), Vec3(12, 0, 0), 1e-4f)));
  child.transform().translate(Vec3(0, 1, 0));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), Vec3(12, 1, 0), 1e-4f)));
}

// Whatever changes where an object is moves its transform's change stamp
// past the clock reading before the change; reading it changes nothing.
TEST(Transform, EveryChangeMovesTheStampOnAndReadsDoNot) {
  Engine e;
  GameObject& other = e.createObject("other");
  GameObject& object = e.createObject("o");
  Transform& t = object.transform();
  // The changes run in this order on one object and build on each other: "no parent" has a parent
  // to remove only because "new parent" ran just before.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"local position", [&] { t.setLocalPosition({1, 2, 3}); }},
      {"local rotation", [&] { t.setLocalRotation(Transform::fromEuler({0, 40, 0})); }},
      {"local scale", [&] { t.setLocalScale({2, 2, 2}); }},
      {"local angles", [&] { t.setLocalEulerAngles({10, 0, 0}); }},
      {"position", [&] { t.setPosition({4, 0, 0}); }},
      {"rotation", [&] { t.setRotation(Transform::fromEuler({0, 0, 20})); }},
      {"angles", [&] { t.setEulerAngles({0, 90, 0}); }},
      {"translate", [&] { t.translate({0, 1, 0}); }},
      {"rotate", [&] { t.rotate({0, 1, 0}, 15); }},
      {"new parent", [&] { object.setParent(&other, false); }},
      {"no parent", [&] { object.setParent(nullptr, true); }},
  };
  for (const auto& [name, change] : changes) {
    // The clock is shared by all transforms. A reader that notes it now can later tell a change by
    // a stamp strictly greater than the noted value.
    const uint64_t before = Transform::clockNow();
    change();
    EXPECT_GT(t.changedAt(), before) << name;
    const uint64_t stamp = t.changedAt();
    (void)t.position(), (void)t.rotation(), (void)t.lossyScale(), (void)t.localToWorld(), (void)t.eulerAngles();
    // The reads above include world values that depend on the parent; working those out must not
    // look like a move.
    EXPECT_EQ(t.changedAt(), stamp) << name;
  }
}
