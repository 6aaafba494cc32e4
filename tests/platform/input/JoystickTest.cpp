// Joystick: drag mapping, dead zones, pointer ownership, keys, pad, override
// and how the sources are merged.
#include "platform/input/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace ww {
namespace {

// At a radius of 100 pixels a drag offset reads as a percentage of full deflection, so 55 pixels
// is 0.55 before the dead zone is applied.
constexpr float kRadius = 100.0f;
constexpr float kHalfSqrt2 = 0.70710678f;
const glm::vec2 kPlant{200.0f, 450.0f};

// The touch area spans x 0 to 400 and y 300 to 600, with kPlant at its centre. The two dead zones
// differ on purpose of the checks: a drag rescaled with the pad's 0.2, or a pad push with the
// drag's 0.1, misses the expected numbers.
JoystickConfig lowerHalfOfScreen() {
  JoystickConfig config;
  config.activeArea = {{0.0f, 300.0f}, {400.0f, 600.0f}};
  config.radius = kRadius;
  config.deadZone = 0.1f;
  config.gamepadDeadZone = 0.2f;
  return config;
}

class JoystickTest : public ::testing::Test {
 protected:
  // Plays one whole gesture and reads the axes before the lift, because lifting zeroes them. The
  // lift also gives up ownership, so the next call can plant the stick with pointer 1 again.
  glm::vec2 dragBy(glm::vec2 offset) {
    joystick.pointerDown(1, kPlant);
    joystick.pointerMove(1, kPlant + offset);
    const glm::vec2 axes = joystick.axes();
    joystick.pointerUp(1);
    return axes;
  }

  Joystick joystick{lowerHalfOfScreen()};
};

void expectAxes(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(JoystickTest, DragMapsToAxesWithScreenUpPositive) {
  struct Case {
    glm::vec2 offset;  // pixels, y down
    glm::vec2 axes;
  };
  // Half deflection is not reported as 0.5: the dead zone is subtracted and the rest stretched
  // over the remaining 0.9, giving about 0.444. By the same rule the 55 pixel case below gives
  // (0.55 - 0.1) / 0.9 = 0.5.
  const float partial = (0.5f - 0.1f) / 0.9f;
  const Case cases[] = {
      {{100.0f, 0.0f}, {1.0f, 0.0f}},
      {{-100.0f, 0.0f}, {-1.0f, 0.0f}},
      {{0.0f, -100.0f}, {0.0f, 1.0f}},
      {{0.0f, 100.0f}, {0.0f, -1.0f}},
      {{-50.0f, 0.0f}, {-partial, 0.0f}},
      {{0.0f, -55.0f}, {0.0f, 0.5f}},
      // Past the rim the stick stays at full deflection.
      {{400.0f, 0.0f}, {1.0f, 0.0f}},
      // Diagonals are clamped to the unit circle, not the square.
      {{100.0f, -100.0f}, {kHalfSqrt2, kHalfSqrt2}},
      {{-300.0f, 300.0f}, {-kHalfSqrt2, -kHalfSqrt2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << "," << c.offset.y);
    const glm::vec2 axes = dragBy(c.offset);
    expectAxes(axes, c.axes);
    EXPECT_LE(std::hypot(axes.x, axes.y), 1.0f + 1e-6f);
  }
}

TEST_F(JoystickTest, DeadZoneSwallowsSmallDragsAndStaysContinuous) {
  expectAxes(dragBy({5.0f, 0.0f}), {0.0f, 0.0f});
  // The dead zone is measured on the length of the drag: (-6, 7) is about 9.2 pixels long, inside
  // the 10 pixel circle.
  expectAxes(dragBy({-6.0f, 7.0f}), {0.0f, 0.0f});
  expectAxes(dragBy({9.9f, 0.0f}), {0.0f, 0.0f});
  // 10.5 pixels gives (0.105 - 0.1) / 0.9, about 0.006. Without the rescaling the output would
  // jump straight to 0.105 and break the upper bound.
  const float justOutside = dragBy({10.5f, 0.0f}).x;
  EXPECT_GT(justOutside, 0.0f);
  EXPECT_LT(justOutside, 0.01f);
}

TEST_F(JoystickTest, StickIsPlantedWhereThePointerGoesDownInsideTheArea) {
  EXPECT_FALSE(joystick.visible());
  EXPECT_FALSE(joystick.pointerDown(1, {200.0f, 100.0f}));  // upper half: not ours
  EXPECT_FALSE(joystick.visible());

  ASSERT_TRUE(joystick.pointerDown(1, {50.0f, 500.0f}));
  EXPECT_TRUE(joystick.visible());
  EXPECT_EQ(joystick.origin(), glm::vec2(50.0f, 500.0f));
  // The move is (30, -40), 50 pixels long and so within the radius, which lets the knob sit
  // exactly under the pointer.
  joystick.pointerMove(1, {80.0f, 460.0f});
  EXPECT_EQ(joystick.knob(), glm::vec2(80.0f, 460.0f));
  // Dragged well past the rim, outside the area even: the knob rides the rim.
  joystick.pointerMove(1, {50.0f, 100.0f});
  // The pointer is 400 pixels above the origin but the knob may be only 100 away, hence y = 500 -
  // 100.
  EXPECT_EQ(joystick.knob(), glm::vec2(50.0f, 400.0f));
  expectAxes(joystick.axes(), {0.0f, 1.0f});
}

TEST_F(JoystickTest, OnlyTheOwningPointerDrivesItUntilItLifts) {
  ASSERT_TRUE(joystick.pointerDown(1, kPlant));
  joystick.pointerMove(1, kPlant + glm::vec2(100.0f, 0.0f));
  // The second touch lies inside the area, so only the ownership of pointer 1 can be the reason
  // for refusing it.
  EXPECT_FALSE(joystick.pointerDown(2, {20.0f, 320.0f}));
  joystick.pointerMove(2, {20.0f, 320.0f});
  joystick.pointerUp(2);
  EXPECT_TRUE(joystick.visible());
  EXPECT_EQ(joystick.origin(), kPlant);
  expectAxes(joystick.axes(), {1.0f, 0.0f});

  joystick.pointerUp(1);
  EXPECT_FALSE(joystick.visible());
  expectAxes(joystick.axes(), {0.0f, 0.0f});
  // Moves of the lifted pointer no longer count; a new touch can take over.
  joystick.pointerMove(1, kPlant + glm::vec2(0.0f, 100.0f));
  expectAxes(joystick.axes(), {0.0f, 0.0f});
  EXPECT_TRUE(joystick.pointerDown(2, {20.0f, 320.0f}));
  EXPECT_EQ(joystick.origin(), glm::vec2(20.0f, 320.0f));
  expectAxes(joystick.axes(), {0.0f, 0.0f});
}

TEST_F(JoystickTest, KeysGiveFullAxesWithNormalizedDiagonals) {
  using K = JoystickKey;
  struct Case {
    std::initializer_list<JoystickKey> held;
    glm::vec2 axes;
  };
  const Case cases[] = {
      {{K::w}, {0.0f, 1.0f}},
      {{K::up}, {0.0f, 1.0f}},
      {{K::s}, {0.0f, -1.0f}},
      {{K::down}, {0.0f, -1.0f}},
      {{K::a}, {-1.0f, 0.0f}},
      {{K::left}, {-1.0f, 0.0f}},
      {{K::d}, {1.0f, 0.0f}},
      {{K::right}, {1.0f, 0.0f}},
      {{K::w, K::up}, {0.0f, 1.0f}},
      {{K::w, K::d}, {kHalfSqrt2, kHalfSqrt2}},
      {{K::s, K::left}, {-kHalfSqrt2, -kHalfSqrt2}},
      {{K::a, K::d}, {0.0f, 0.0f}},
      {{K::a, K::right, K::w}, {0.0f, 1.0f}},
      {{K::w, K::a, K::s, K::d}, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    for (JoystickKey key : c.held) joystick.setKey(key, true);
    expectAxes(joystick.axes(), c.axes);
    // The fixture's joystick is shared by all cases, so every key must be let go before the next
    // one. The check after it catches a key that stays stuck.
    for (JoystickKey key : c.held) joystick.setKey(key, false);
    expectAxes(joystick.axes(), {0.0f, 0.0f});
  }
}

TEST_F(JoystickTest, GamepadStickHasARadialDeadZoneAndUpIsPositive) {
  struct Case {
    glm::vec2 raw;  // x right, y down, as pads report
    glm::vec2 axes;
  };
  // Pad input is rescaled like a drag, with its own dead zone: 0.6 becomes (0.6 - 0.2) / 0.8 =
  // 0.5. The (0.12, -0.12) push has length 0.17, still below 0.2.
  const Case cases[] = {
      {{0.15f, 0.0f}, {0.0f, 0.0f}},
      {{0.12f, -0.12f}, {0.0f, 0.0f}},  // each axis small, still inside the circle
      {{0.0f, -1.0f}, {0.0f, 1.0f}},
      {{0.6f, 0.0f}, {0.5f, 0.0f}},
      {{-1.0f, 0.0f}, {-1.0f, 0.0f}},
      {{1.0f, 1.0f}, {kHalfSqrt2, -kHalfSqrt2}},  // square corner folded onto the circle
      {{3.0f, 0.0f}, {1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "raw " << c.raw.x << "," << c.raw.y);
    joystick.setGamepadStick(c.raw.x, c.raw.y);
    expectAxes(joystick.axes(), c.axes);
  }
  // Just beyond the dead zone the output starts near zero, with no step.
  joystick.setGamepadStick(0.21f, 0.0f);
  EXPECT_GT(joystick.horizontal(), 0.0f);
  EXPECT_LT(joystick.horizontal(), 0.02f);
}

TEST_F(JoystickTest, TheStrongestSourceWins) {
  joystick.setKey(JoystickKey::d, true);
  ASSERT_TRUE(joystick.pointerDown(1, kPlant));
  // The drag is worth only about 0.33 against the key's 1. The expected vertical of zero shows
  // that one source is picked whole and nothing is added together.
  joystick.pointerMove(1, kPlant + glm::vec2(0.0f, -40.0f));
  expectAxes(joystick.axes(), {1.0f, 0.0f});  // the key over a part-way drag

  joystick.setKey(JoystickKey::d, false);
  EXPECT_NEAR(joystick.vertical(), (0.4f - 0.1f) / 0.9f, 1e-5f);
  EXPECT_EQ(joystick.horizontal(), 0.0f);

  joystick.setGamepadStick(-1.0f, 0.0f);
  expectAxes(joystick.axes(), {-1.0f, 0.0f});  // the pad over a part-way drag
  // A push of 0.3 is worth (0.3 - 0.2) / 0.8 = 0.125 after the dead zone.
  joystick.setGamepadStick(0.3f, 0.0f);
  joystick.pointerMove(1, kPlant + glm::vec2(0.0f, 100.0f));
  expectAxes(joystick.axes(), {0.0f, -1.0f});  // a full drag over a slight pad push
}

TEST_F(JoystickTest, HeadlessAxesOverrideEverythingUntilCleared) {
  joystick.setKey(JoystickKey::a, true);
  // The override is clamped per axis, not to the unit circle: 2.0 becomes 1.0 while -0.25 is kept
  // as given.
  joystick.setAxes(2.0f, -0.25f);
  EXPECT_TRUE(joystick.overridden());
  expectAxes(joystick.axes(), {1.0f, -0.25f});
  joystick.pointerDown(1, kPlant);
  joystick.pointerMove(1, kPlant + glm::vec2(0.0f, -100.0f));
  expectAxes(joystick.axes(), {1.0f, -0.25f});
  joystick.setAxes(0.0f, 0.0f);
  expectAxes(joystick.axes(), {0.0f, 0.0f});  // a zero override still overrides

  joystick.clearAxes();
  EXPECT_FALSE(joystick.overridden());
  // The drag made during the override was still tracked, so it shows at once. Key and drag are
  // equally strong here, and the drag takes the tie.
  expectAxes(joystick.axes(), {0.0f, 1.0f});
  joystick.pointerUp(1);
  expectAxes(joystick.axes(), {-1.0f, 0.0f});
}

TEST_F(JoystickTest, ReleaseAllForgetsHeldSourcesButNotTheOverride) {
  joystick.setKey(JoystickKey::w, true);
  joystick.setGamepadStick(1.0f, 0.0f);
  joystick.pointerDown(1, kPlant);
  joystick.pointerMove(1, kPlant + glm::vec2(-100.0f, 0.0f));
  joystick.releaseAll();
  EXPECT_FALSE(joystick.visible());
  expectAxes(joystick.axes(), {0.0f, 0.0f});
  // Pointer 1 never lifted, so a new pointer is accepted only because releaseAll dropped the
  // ownership.
  EXPECT_TRUE(joystick.pointerDown(5, kPlant));  // the stick is free again

  joystick.setAxes(0.5f, 0.5f);
  joystick.releaseAll();
  expectAxes(joystick.axes(), {0.5f, 0.5f});
}

TEST(JoystickConfigTest, NonsenseSettingsAreMadeUsable) {
  JoystickConfig config;
  config.radius = 0.0f;
  config.deadZone = 5.0f;
  config.gamepadDeadZone = -1.0f;
  Joystick joystick(config);
  EXPECT_GE(joystick.config().radius, 1.0f);
  EXPECT_LT(joystick.config().deadZone, 1.0f);
  EXPECT_EQ(joystick.config().gamepadDeadZone, 0.0f);
  ASSERT_TRUE(joystick.pointerDown(1, {0.0f, 0.0f}));  // default area: anywhere
  joystick.pointerMove(1, {50.0f, 0.0f});
  // Full deflection comes out as 1 whatever dead zone below 1 was settled on, so this does not
  // depend on the exact repaired value.
  expectAxes(joystick.axes(), {1.0f, 0.0f});
  joystick.setGamepadStick(std::nanf(""), 0.3f);
  EXPECT_FALSE(std::isnan(joystick.horizontal()));
}

}  // namespace
}  // namespace ww
