// Decorative props: the spin's axis order within a frame, the phone's swing,
// and both standing still while the game is paused.
#include <gtest/gtest.h>

#include <cmath>

#include "match/CellPhonePropRotator.h"
#include "match/MatchFixture.h"
#include "match/ObjectRotator.h"

namespace ww::test {
namespace {

// Runs the two prop components for a known number of frames and compares their rotations with
// values worked out in the test. The bare objects "xyz" and "zyx" carry no component; the test
// turns them by hand as references for the two possible axis orders.
class RotatorsTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    load(R"({"objects": [
      {"id": "fan", "components": [{"type": "ObjectRotator", "rotateX": true, "rotateY": true, "veloRotacao": 120}]},
      {"id": "spinner", "components": [{"type": "ObjectRotator"}]},
      {"id": "phone", "components": [{"type": "CellPhonePropRotator"}]},
      {"id": "xyz"}, {"id": "zyx"}]})");
  }
};

// The dot product of two unit quaternions is the cosine of half the angle between them. The
// absolute value is needed because q and -q are the same rotation, and the minimum keeps rounding
// above 1 from making acos return NaN.
float angleBetween(Quat a, Quat b) { return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))))); }

TEST_F(RotatorsTest, SpinTurnsAboutXThenYThenZEachFrame) {
  Transform& fan = object("fan").transform();
  Transform& xyz = object("xyz").transform();
  Transform& zyx = object("zyx").transform();
  // 120 degrees per second at 60 frames per second is 2 degrees per axis and frame; the small
  // difference between the orders adds up over the 20 frames.
  const float step = 120.0f / 60.0f;
  for (int frame = 0; frame < 20; ++frame) {
    t.frames(1);
    xyz.rotate(Vec3(1, 0, 0), step), xyz.rotate(Vec3(0, 1, 0), step), xyz.rotate(Vec3(0, 0, 1), step);
    zyx.rotate(Vec3(0, 0, 1), step), zyx.rotate(Vec3(0, 1, 0), step), zyx.rotate(Vec3(1, 0, 0), step);
  }
  EXPECT_LT(angleBetween(fan.rotation(), xyz.rotation()), 0.01f);
  EXPECT_GT(angleBetween(fan.rotation(), zyx.rotation()), 0.5f);  // the order shows

  Transform& spinner = object("spinner").transform();  // defaults: z only, 300 degrees per second
  // 20 frames at 300 degrees per second are 300 * 20 / 60 = 100 degrees.
  EXPECT_LT(angleBetween(spinner.rotation(), glm::angleAxis(glm::radians(100.0f), Vec3(0, 0, 1))), 0.01f);
}

TEST_F(RotatorsTest, PhoneSwingsAboutWorldXBySineOfThreeTimesItsClock) {
  t.seconds(1.5f);  // 90 frames
  CellPhonePropRotator& phone = component<CellPhonePropRotator>("phone");
  EXPECT_NEAR(phone.timer, 1.5f, 1e-4f);
  const float angle = std::sin(phone.timer * 3.0f) * 180.0f;  // about -176
  // Makes sure the angle is negative, since the next check adds a full turn: about -176 is read
  // back as about 184.
  ASSERT_LT(angle, -170.0f);
  const Vec3 euler = object("phone").transform().eulerAngles();
  EXPECT_NEAR(euler.x, angle + 360.0f, 1e-3f);
  EXPECT_EQ(euler.y, 0.0f);
  EXPECT_EQ(euler.z, 0.0f);
}

TEST_F(RotatorsTest, PropsStandStillWhilePaused) {
  t.frames(5);
  const Quat fan = object("fan").transform().rotation();
  const Quat phone = object("phone").transform().rotation();
  t.engine().time().setTimeScale(0.0f);
  // At normal speed these 30 frames would turn the fan another 60 degrees about each axis.
  t.frames(30);
  EXPECT_EQ(object("fan").transform().rotation(), fan);
  EXPECT_EQ(object("phone").transform().rotation(), phone);
}

}  // namespace
}  // namespace ww::test
