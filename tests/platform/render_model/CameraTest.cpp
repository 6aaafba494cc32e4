// Cameras: which one is active, the view they give, and the follow point.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/render_model/Camera.h"

namespace ww {
namespace {

TEST(Camera, ActiveIsTheFirstEnabledOnAnActiveObject) {
  Engine engine;
  EXPECT_EQ(Camera::active(engine), nullptr);
  Camera& menu = engine.createObject("menuCamera").addComponent<Camera>();
  GameObject& rig = engine.createObject("rig");
  Camera& map = engine.createObject("mapCamera", &rig).addComponent<Camera>();
  EXPECT_EQ(Camera::active(engine), &menu);
  menu.setEnabled(false);
  EXPECT_EQ(Camera::active(engine), &map);
  rig.setActive(false);
  EXPECT_EQ(Camera::active(engine), nullptr);
  menu.setEnabled(true);
  EXPECT_EQ(Camera::active(engine), &menu) << "made first, though switched on last";
  rig.setActive(true);
  engine.destroy(menu.gameObject());
  engine.tick(1.0f / 60);
  EXPECT_EQ(Camera::active(engine), &map);
}

TEST(Camera, ViewLooksAlongTheObjectsForward) {
  Engine engine;
  GameObject& object = engine.createObject("camera");
  object.transform().setPosition({0, 5, -10});
  Camera& camera = object.addComponent<Camera>();
  const Vec4 ahead = camera.viewMatrix() * Vec4(0, 5, 0, 1);
  EXPECT_NEAR(ahead.x, 0, 1e-4f);
  EXPECT_NEAR(ahead.y, 0, 1e-4f);
  EXPECT_NEAR(ahead.z, -10, 1e-4f);  // in front of the eye is -z in view space

  object.transform().setEulerAngles({0, 90, 0});  // now facing +x
  const Vec4 side = camera.viewMatrix() * Vec4(10, 5, -10, 1);
  EXPECT_NEAR(side.x, 0, 1e-4f);
  EXPECT_NEAR(side.z, -10, 1e-4f);

  camera.setClipPlanes(-1, -5);  // nonsense planes still give a usable projection
  EXPECT_GT(camera.nearClip(), 0.0f);
  EXPECT_GT(camera.farClip(), camera.nearClip());
  const Vec4 clip = camera.projectionMatrix(0) * Vec4(0, 0, -5, 1);
  EXPECT_GT(clip.w, 0.0f);
}

TEST(Camera, FollowPositionSitsBehindAndAboveTheTarget) {
  Engine engine;
  Camera& camera = engine.createObject("mapCamera").addComponent<Camera>();
  camera.transform().setPosition({1, 2, 3});
  GameObject& player = engine.createObject("player");
  player.transform().setPosition({3, 0, 4});
  camera.setFollow(&player);
  camera.setFollowDistance(12);
  camera.setFollowHeight(14);
  const Vec3 at = camera.followPosition();
  EXPECT_EQ(at, Vec3(3, 14, -8));

  engine.destroy(player);
  engine.tick(0.016f);
  EXPECT_EQ(camera.follow(), nullptr);
  EXPECT_EQ(camera.followPosition(), Vec3(1, 2, 3));
}

// Screen-up must stay stick-up: the camera sits behind the target as the
// target faces, and pulls back as the target grows.
TEST(Camera, FollowTurnsWithTheTargetsYawAndPullsBackAsItGrows) {
  Engine engine;
  Camera& camera = engine.createObject("mapCamera").addComponent<Camera>();
  camera.transform().setEulerAngles({50, 0, 0});
  GameObject& player = engine.createObject("player");
  camera.setFollow(&player);
  camera.setFollowDistance(10);
  camera.setFollowHeight(20);
  struct Case {
    float yaw;
    Vec3 behind;
  };
  for (const Case& c : {Case{0, {0, 20, -10}}, Case{90, {-10, 20, 0}}, Case{180, {0, 20, 10}}, Case{270, {10, 20, 0}}}) {
    player.transform().setEulerAngles({0, c.yaw, 0});
    const Vec3 at = camera.followPosition();
    EXPECT_NEAR(at.x, c.behind.x, 1e-4) << c.yaw;
    EXPECT_NEAR(at.y, c.behind.y, 1e-4) << c.yaw;
    EXPECT_NEAR(at.z, c.behind.z, 1e-4) << c.yaw;
    EXPECT_EQ(camera.followAngles(), Vec3(50, c.yaw, 0));
  }
  player.transform().setEulerAngles({0, 0, 0});
  player.transform().setLocalScale(Vec3(11));  // 1 + 0.3 * 10 = 4x farther
  EXPECT_NEAR(camera.followPosition().y, 80, 1e-3);
  player.transform().setLocalScale(Vec3(0.5f));  // never closer than 0.6x... here 0.85x
  EXPECT_NEAR(camera.followPosition().z, -8.5f, 1e-4);
}

// An impact shakes the view for a moment: it fades to nothing, a weaker
// shake does not cut a stronger one, and a paused game holds the view still.
TEST(Camera, ShakeFadesOutAndHoldsStillWhilePaused) {
  Engine engine;
  Camera& camera = engine.createObject("mapCamera").addComponent<Camera>();
  camera.transform().setPosition({0, 10, -10});
  const Mat4 steady = camera.viewMatrix();
  const auto largestOffset = [&](float seconds) {
    float largest = 0;
    for (float t = 0; t < seconds; t += 0.01f) {
      engine.tick(0.01f);
      largest = std::max(largest, glm::length(camera.shakeOffset()));
    }
    return largest;
  };

  camera.shake(1.0f, 0.5f);
  const float early = largestOffset(0.1f);
  EXPECT_GT(early, 0.3f);
  EXPECT_LE(early, 1.0f + 1e-4f);
  EXPECT_LT(largestOffset(0.3f), early);
  engine.tick(0.2f);
  EXPECT_EQ(camera.shakeOffset(), Vec3(0));
  EXPECT_EQ(camera.viewMatrix(), steady);

  camera.shake(2.0f, 1.0f);
  camera.shake(0.1f, 0.2f);  // weaker: the strong one runs on
  EXPECT_GT(largestOffset(0.3f), 0.8f);
  engine.time().setTimeScale(0);
  engine.tick(0.1f);
  EXPECT_EQ(camera.shakeOffset(), Vec3(0)) << "paused";
  EXPECT_EQ(camera.viewMatrix(), steady);
  engine.time().setTimeScale(1);
  EXPECT_GT(largestOffset(0.1f), 0.3f) << "the shake waits out the pause";

}

}  // namespace
}  // namespace ww
