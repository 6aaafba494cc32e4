// Animator parameters and the clips tied to them: they run while their
// parameter is true, add to whatever else moves the object, and give back
// their motion when it turns false.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render_model/Animator.h"
#include "platform/render_model/RenderModelRegistration.h"

namespace ww {
namespace {

// Runs an animator on one object inside a real engine and reads the motion back from the object's
// transform. Tests add clips, flip the parameters that drive them and tick the engine, whose
// scaled time moves the clips on. Between ticks they also change the transform directly, to show
// that a clip withdraws just its own share when it stops. The last test reaches the same clips and
// parameters through the type registry, as scene data does.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : object(engine.createObject("hero")), animator(object.addComponent<Animator>()) {}

  // The order of these three matters: members are initialised as declared, and the object comes
  // from the engine and the animator from the object.
  Engine engine;
  GameObject& object;
  Animator& animator;
};

TEST_F(AnimatorTest, BooleansReadBackAndUnknownOnesAreFalse) {
  EXPECT_FALSE(animator.getBool("LevelUp"));
  EXPECT_FALSE(animator.hasParameter("LevelUp"));
  animator.setBool("LevelUp", true);
  animator.setBool("Running", false);
  EXPECT_TRUE(animator.getBool("LevelUp"));
  EXPECT_TRUE(animator.hasParameter("Running"));
  EXPECT_FALSE(animator.getBool("Running"));
  animator.setBool("LevelUp", false);
  EXPECT_FALSE(animator.getBool("LevelUp"));
  EXPECT_FALSE(animator.getBool("levelup"));  // names are exact
}

TEST_F(AnimatorTest, PulseRunsWhileTheParameterHoldsAndKeepsOtherScaleChanges) {
  object.transform().setLocalScale(Vec3(2));
  animator.addClip({"LevelUp", ClipMotion::pulseScale, 0.5f, 1.0f});
  engine.tick(0.25f);
  EXPECT_EQ(object.transform().localScale(), Vec3(2));  // parameter still false
  EXPECT_FALSE(animator.clipPlaying(0));

  animator.setBool("LevelUp", true);
  engine.tick(0.25f);
  engine.tick(0.25f);  // halfway through the period: the peak
  // At half of the 1 second period the pulse reaches its full 0.5, so the scale is 2 x 1.5 = 3.
  EXPECT_NEAR(object.transform().localScale().x, 3.0f, 1e-4f);
  EXPECT_TRUE(animator.clipPlaying(0));
  EXPECT_FLOAT_EQ(animator.clipTime(0), 0.5f);

  // Doubles the scale with the pulse's factor still in it. Once the clip stops that factor is
  // taken out again, leaving 2 x 2 = 4. Restoring a scale saved at the start would give 2 and lose
  // the game's change.
  object.transform().setLocalScale(object.transform().localScale() * 2.0f);  // game code doubles it
  engine.tick(0.25f);
  animator.setBool("LevelUp", false);
  engine.tick(0.25f);
  EXPECT_NEAR(object.transform().localScale().y, 4.0f, 1e-4f);
  EXPECT_FALSE(animator.clipPlaying(0));

  engine.time().setTimeScale(0);
  animator.setBool("LevelUp", true);
  engine.tick(0.25f);
  EXPECT_NEAR(object.transform().localScale().z, 4.0f, 1e-4f);  // paused: no motion
}

TEST_F(AnimatorTest, BobSettlesBackAndSpinTurnsAtItsRate) {
  object.transform().setLocalPosition({0, 1, 0});
  // After 1 second the bob is halfway through its 2 second period and at its full height, 1 + 0.4
  // = 1.4, while the spin has turned 90 degrees at 90 per second.
  animator.addClip({"Idle", ClipMotion::bob, 0.4f, 2.0f});
  animator.addClip({"Idle", ClipMotion::spin, 90, 1});
  animator.setBool("Idle", true);
  engine.tick(0.5f);
  engine.tick(0.5f);
  EXPECT_NEAR(object.transform().localPosition().y, 1.4f, 1e-4f);
  EXPECT_NEAR(object.transform().eulerAngles().y, 90.0f, 1e-3f);

  object.transform().translate({5, 0, 0});  // the game moves it meanwhile
  // The lift is taken off y, back to 1.0, but the game's 5 along x stays. The spin keeps its 90
  // degrees: a turn is not given back as a lift is.
  object.setActive(false);                  // switching off gives the lift back
  EXPECT_NEAR(object.transform().localPosition().y, 1.0f, 1e-4f);
  EXPECT_NEAR(object.transform().localPosition().x, 5.0f, 1e-4f);
  EXPECT_NEAR(object.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(AnimatorTest, SceneDataWritesClipsAsListsAndBindingsFlipParameters) {
  registerRenderModelComponents();
  const ComponentType* type = TypeRegistry::global().find("Animator");
  ASSERT_NE(type, nullptr);
  // One clip is a list in fixed order: parameter, motion name, amount, period.
  const FieldValue clip = FieldValue::ofList({FieldValue::ofString("LevelUp"), FieldValue::ofString("pulseScale"),
                                              FieldValue::ofFloat(0.25), FieldValue::ofFloat(0.6)});
  // Setters and operations return an error, if there is one, so ASSERT_FALSE here means the value
  // was accepted.
  ASSERT_FALSE(type->field("clips")->set(animator, FieldValue::ofList({clip})));
  ASSERT_EQ(animator.clips().size(), 1u);
  EXPECT_EQ(animator.clips()[0].parameter, "LevelUp");
  EXPECT_FLOAT_EQ(animator.clips()[0].period, 0.6f);

  const FieldValue badMotion = FieldValue::ofList({FieldValue::ofString("LevelUp"), FieldValue::ofString("wobble"),
                                                   FieldValue::ofFloat(1), FieldValue::ofFloat(1)});
  EXPECT_TRUE(type->field("clips")->set(animator, FieldValue::ofList({badMotion})));
  // The outer list is fine, but its item is a bare text where a clip's own list belongs.
  EXPECT_TRUE(type->field("clips")->set(animator, FieldValue::ofList({FieldValue::ofString("LevelUp")})));
  EXPECT_EQ(animator.clips().size(), 1u);  // a rejected list leaves the clips as they were

  ASSERT_FALSE(type->operation("SetTrue")->call(animator, FieldValue::ofString("LevelUp")));
  EXPECT_TRUE(animator.getBool("LevelUp"));
  ASSERT_FALSE(type->operation("SetFalse")->call(animator, FieldValue::ofString("LevelUp")));
  EXPECT_FALSE(animator.getBool("LevelUp"));
}

}  // namespace
}  // namespace ww
