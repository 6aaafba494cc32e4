// Transforms: yaw read back exactly, local-axis rotation, parents.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Engine.h"

using namespace ww;

TEST(Transform, YawSetFromAnglesReadsBackExactly) {
  Engine e;
  Transform& t = e.createObject("t").transform();
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 45.5f}) {
    t.setEulerAngles(Vec3(0, yaw, 0));
    EXPECT_EQ(t.yaw(), yaw);
  }
  t.setEulerAngles(Vec3(0, -90, 0));
  EXPECT_EQ(t.yaw(), 270.0f);
  t.setEulerAngles(Vec3(0, 360, 0));
  EXPECT_EQ(t.yaw(), 0.0f);
}

TEST(Transform, RotateAboutLocalAxisAndReadAnglesBack) {
  Engine e;
  Transform& t = e.createObject("t").transform();
  t.setEulerAngles(Vec3(0, 90, 0));
  t.rotate(Vec3(1, 0, 0), 30);  // pitch about the object's own x
  const Vec3 a = t.eulerAngles();
  EXPECT_NEAR(a.x, 30, 1e-3);
  EXPECT_NEAR(a.y, 90, 1e-3);
  EXPECT_NEAR(a.z, 0, 1e-3);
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
  EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), Vec3(12, 0, 0), 1e-4f)));
  EXPECT_EQ(child.transform().lossyScale(), Vec3(2));

  child.setParent(nullptr);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), Vec3(12, 0, 0), 1e-4f)));
  child.transform().translate(Vec3(0, 1, 0));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(child.transform().position(), Vec3(12, 1, 0), 1e-4f)));
}
