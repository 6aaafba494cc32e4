// What a wreck shows beyond the rules: the camera shakes by the size of what
// went, big wrecks vibrate the device once however many go together, a
// wrecked building sinks into the ground and is gone with its effect on the
// usual 4 s, nothing shakes while the game is paused, and the funnel's look
// swells for a moment at each growth.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "match/Collapse.h"
#include "match/MatchFixture.h"
#include "match/GrowthPulse.h"
#include "match/ImpactShake.h"
#include "match/PlayerTornado.h"

namespace ww::test {
namespace {

// A wreckable thing at (x, 0, 0) whose 4 s effect shakes the camera by
// `strength`, vibrates when `buzz`, and sinks a copy of the body 10 units.
std::string shaking(const std::string& id, float x, float strength, bool buzz) {
  const std::string effect = id + "Fx";
  return R"({"id": ")" + id + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "components": [
      {"type": "MeshRenderer"}, {"type": "BoxCollider", "isTrigger": true},
      {"type": "ObjetoDestruivel", "mesh": "@)" + id + R"(", "bxCollider": "@)" + id + R"(",
       "explosoesParaSeremDestruidas": ["@)" + effect + R"("]}],
      "children": [{"id": ")" + effect + R"(", "active": false, "components": [
          {"type": "ImpactShake", "strength": )" + std::to_string(strength) + R"(, "duration": 0.5, "vibrate": )" +
         (buzz ? "true" : "false") + R"(},
          {"type": "MeshRenderer", "mesh": "box"}, {"type": "Collapse", "depth": 10, "duration": 1}]}]})";
}

class WreckFeelTest : public MatchTest {
 protected:
  void loadWith(std::vector<std::string> extra) {
    std::vector<std::string> objects = coreObjects();
    objects.push_back(R"({"id": "camera", "components": [{"type": "Camera", "follow": "@tornado"}]})");
    objects.insert(objects.end(), extra.begin(), extra.end());
    load(sceneOf(objects));
    t.frames(1);
  }
  float largestShake(float seconds) {
    float largest = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      t.frames(1);
      largest = std::max(largest, glm::length(component<Camera>("camera").shakeOffset()));
    }
    return largest;
  }
  int vibrations() { return t.game().app().vibrationCount(); }
};

TEST_F(WreckFeelTest, ShakeFollowsTheSizeOfTheWreckAndBigOnesVibrateOnce) {
  loadWith({shaking("bin", 20, 0.1f, false), shaking("tower", 40, 1.5f, true), shaking("hall", 40.5f, 1.2f, true)});
  moveTornadoTo(Vec3(20, 0, 0));
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 1);
  const float small = largestShake(0.2f);
  EXPECT_GT(small, 0.0f);
  EXPECT_LE(small, 0.1f + 1e-4f);
  EXPECT_EQ(vibrations(), 0) << "small things do not buzz";
  largestShake(0.5f);

  moveTornadoTo(Vec3(40, 0, 0));  // two big ones at once
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 3);
  EXPECT_GT(largestShake(0.2f), 0.5f);
  EXPECT_EQ(vibrations(), 1) << "one buzz for what goes together";
}

TEST_F(WreckFeelTest, BuildingSinksOutOfSightAndGoesWithItsEffect) {
  loadWith({shaking("tower", 20, 1, true)});
  Ref<GameObject> sinking(object("tower").findChild("towerFx"));
  const float startY = sinking->transform().position().y;
  moveTornadoTo(Vec3(20, 0, 0));
  ASSERT_TRUE(sinking && sinking->activeSelf());
  t.seconds(0.5f);
  const float halfway = sinking->transform().position().y;
  EXPECT_LT(halfway, startY);
  EXPECT_GT(halfway, startY - 5) << "slow at first";
  t.seconds(0.6f);
  EXPECT_NEAR(sinking->transform().position().y, startY - 10, 1e-3f);
  EXPECT_LT(sinking->transform().localScale().y, 1.0f);
  t.seconds(3.0f);
  EXPECT_FALSE(sinking) << "removed 4 s after the wreck, as every effect";
}

TEST_F(WreckFeelTest, NothingShakesOrBuzzesWhilePaused) {
  loadWith({shaking("tower", 20, 1, true)});
  GameObject& effect = *object("tower").findChild("towerFx");
  moveTornadoTo(Vec3(20, 0, 0));
  t.frames(2);
  t.engine().time().setTimeScale(0);
  EXPECT_EQ(component<Camera>("camera").shakeOffset(), Vec3(0));
  effect.setActive(false);
  effect.setActive(true);  // an effect coming on while paused
  EXPECT_EQ(largestShake(0.2f), 0.0f);
  EXPECT_EQ(vibrations(), 1);
  t.engine().time().setTimeScale(1);
}

TEST_F(WreckFeelTest, EachGrowthSwellsTheFunnelAtOnceAndItEasesBack) {
  loadWith({});
  GameObject& lookObject = t.engine().createObject("look", &object("tornado"));
  GrowthPulse& pulse = lookObject.addComponent<GrowthPulse>();
  pulse.swell = 0.2f;
  pulse.duration = 0.3f;
  Transform& look = lookObject.transform();
  t.frames(5);
  EXPECT_EQ(look.localScale(), Vec3(1)) << "at rest";
  const float before = object("tornado").transform().localScale().x;
  component<PlayerTornado>("tornado").GanharTamanho(0.6f);
  t.frames(1);
  EXPECT_GT(look.localScale().x, 1.15f) << "the frame of the growth";
  t.seconds(0.35f);
  EXPECT_EQ(look.localScale(), Vec3(1));
  EXPECT_FLOAT_EQ(object("tornado").transform().localScale().x, before + 0.6f / 12) << "the growth itself is untouched";
}

}  // namespace
}  // namespace ww::test
