// The map camera after its target: a jump on the first frame and after a
// teleport, easing in between, its authored rotation kept, and cameras
// without a target left alone.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/render_model/Camera.h"
#include "platform/window/CameraFollow.h"

namespace ww {
namespace {

class CameraFollowTest : public ::testing::Test {
 protected:
  CameraFollowTest() : target(engine.createObject("tornado")), cameraObject(engine.createObject("camera")) {
    cameraObject.transform().setPosition({100, 100, 100});
    cameraObject.transform().setEulerAngles({50, 0, 0});
    camera = &cameraObject.addComponent<Camera>();
    camera->setFollow(&target);
    camera->setFollowDistance(20);
    camera->setFollowHeight(26);
  }
  Vec3 position() const { return cameraObject.transform().position(); }

  Engine engine;
  GameObject& target;
  GameObject& cameraObject;
  Camera* camera = nullptr;
  CameraFollow follow;
};

TEST_F(CameraFollowTest, JumpsFirstThenEasesAfterItsTarget) {
  follow.update(engine, 1.0f / 60);
  EXPECT_EQ(position(), Vec3(0, 26, -20));
  target.transform().setPosition({6, 0, 0});
  follow.update(engine, 1.0f / 60);
  EXPECT_GT(position().x, 0.0f);
  EXPECT_LT(position().x, 3.0f) << "eases, not jumps";
  for (int i = 0; i < 120; ++i) follow.update(engine, 1.0f / 60);
  EXPECT_NEAR(position().x, 6.0f, 1e-3f);
  EXPECT_NEAR(cameraObject.transform().eulerAngles().x, 50.0f, 1e-3f) << "the scene's pitch stays";

  follow.update(engine, 0);  // a paused frame: the camera waits
  target.transform().setPosition({6, 0, 200});  // a respawn far away
  follow.update(engine, 1.0f / 60);
  EXPECT_EQ(position(), Vec3(6, 26, 180));
}

TEST_F(CameraFollowTest, CamerasWithoutATargetStayPut) {
  camera->setFollow(nullptr);
  follow.update(engine, 1.0f / 60);
  EXPECT_EQ(position(), Vec3(100, 100, 100));
}

}  // namespace
}  // namespace ww
