// The tornado: perks at start, the joystick mapping chosen by the start yaw,
// movement only while a match runs, growth up to its cap, and the particle
// density that follows its size.
#include <gtest/gtest.h>

#include "match/AtivadorUIPerk.h"
#include "match/MatchFixture.h"
#include "match/ParticleEffectsTornado.h"
#include "match/PlayerTornado.h"
#include "platform/input/Joystick.h"
#include "platform/render_model/ParticleSystem.h"
#include "player_data/SavedKeys.h"

namespace ww::test {
namespace {

// Checks how the tornado is placed, steered and grown, and how its particles follow its size. Most
// tests go through loadWithStartYaw, whose spawner has one point and one yaw to choose from, which
// makes the random start predictable. They then raise a match flag by hand, since the tornado
// ignores the stick without one, and measure one second of movement with pushFor1s. The flags are
// static, so loops lower them again before loading the next scene.
class TornadoTest : public MatchTest {
 protected:
  // The core objects plus a spawn point at (3, 0, 4) allowing only `yaw`.
  void loadWithStartYaw(float yaw) {
    std::vector<std::string> objects = coreObjects();
    objects.push_back(R"({"id": "start", "position": [3, 0, 4]})");
    objects.push_back(R"({"id": "spawner", "components": [{"type": "SpawnPointsGame", "player": "@tornado",
        "Spawnpoints": ["@start"], "rotacoesPossiveis": [)" + std::to_string(yaw) + "]}]}");
    load(sceneOf(objects));
    t.frames(1);
  }
  PlayerTornado& tornado() { return component<PlayerTornado>("tornado"); }
  Vec3 tornadoAt() { return object("tornado").transform().position(); }
  // World displacement over one second of full deflection.
  Vec3 pushFor1s(float h, float v) {
    // Returned as a difference, so pushes can follow one another without resetting the position.
    // The axes are cleared afterwards so that the stick does not keep steering between
    // measurements.
    const Vec3 from = tornadoAt();
    t.game().joystick().setAxes(h, v);
    t.seconds(1);
    t.game().joystick().clearAxes();
    return tornadoAt() - from;
  }
};

// The tolerance allows for rounding built up over a second of small steps.
void expectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

TEST_F(TornadoTest, StartYawChoosesTheJoystickMapping) {
  // Two formulas show in the rows. At 0 and 180 degrees pushing right moves along x and up along
  // z, while at 90, 270 and 45 the two axes are swapped, and the signs differ by yaw. 45 moves
  // like 90 except that right is +z instead of -z, as both signs stay 1.
  const struct {
    float yaw;
    Vec3 right, up;  // world direction of the stick pushed right, pushed up
  } cases[] = {
      {0, {1, 0, 0}, {0, 0, 1}},   {90, {0, 0, -1}, {1, 0, 0}},  {180, {-1, 0, 0}, {0, 0, -1}},
      {270, {0, 0, 1}, {-1, 0, 0}}, {45, {0, 0, 1}, {1, 0, 0}},  // an odd yaw keeps the signs at 1
  };
  for (const auto& c : cases) {
    loadWithStartYaw(c.yaw);
    const std::string what = "yaw " + std::to_string(c.yaw);
    expectNear(tornadoAt(), Vec3(3, 0, 4), what);
    EXPECT_EQ(tornado().anguloPlayer, c.yaw) << what;
    GameManagerScript::isGaming = true;
    // The starting speed is 5 units per second, so one second of full deflection covers 5 units.
    expectNear(pushFor1s(1, 0), c.right * 5.0f, what + " right");
    expectNear(pushFor1s(0, 1), c.up * 5.0f, what + " up");
    GameManagerScript::isGaming = false;
  }
}

TEST_F(TornadoTest, ALaterMappingCallChangesTheSignsButNotTheFormula) {
  loadWithStartYaw(0);
  PlayerTornado& p = tornado();
  // This call replaces only the two multipliers. The formula still follows the yaw kept in
  // anguloPlayer, so right stays on the x axis and merely flips: 1 x -1 x 5 = -5.
  p.CarregarMultiMovimento(90);
  EXPECT_EQ(p.multiplicadorX, -1);
  EXPECT_EQ(p.multiplicadorY, 1);
  EXPECT_EQ(p.anguloPlayer, 0.0f);  // still the yaw read at start
  GameManagerScript::isGaming = true;
  expectNear(pushFor1s(1, 0), Vec3(-5, 0, 0), "right, 0-degree formula with the 90-degree signs");
}

TEST_F(TornadoTest, MovesOnlyWhileEitherMatchFlagIsSet) {
  loadWithStartYaw(0);
  expectNear(pushFor1s(1, 0), Vec3(0), "no match running");
  // The flag of the other mode is enough by itself; isGaming stays false here.
  PontuacaoScript::isValendo = true;
  expectNear(pushFor1s(1, 0), Vec3(5, 0, 0), "time attack running");
}

TEST_F(TornadoTest, TheTornadoIsWhatTheStickSteers) {
  EXPECT_EQ(t.game().joystick().focus(), nullptr);
  loadWithStartYaw(0);
  EXPECT_EQ(t.game().joystick().focus(), &object("tornado"));
  // The menu scene has no tornado, so the focus must become null instead of pointing at an object
  // that went with the old scene.
  t.addScene("Menu", R"({"objects": [{"id": "menu"}]})");
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  EXPECT_EQ(t.game().joystick().focus(), nullptr);  // gone with its scene
}

TEST_F(TornadoTest, SizeAndSpeedPerksAreUsedUpOnlyWhenStocked) {
  for (int stocked : {0, 1}) {
    saved::perkSize.set(stocked);
    saved::perkSpeed.set(stocked);
    loadWithStartYaw(0);
    const std::string what = "stocked " + std::to_string(stocked);
    EXPECT_EQ(saved::perkSize.get(), 0) << what;
    EXPECT_EQ(saved::perkSpeed.get(), 0) << what;
    // The size perk doubles the starting scale from 0.5 to 1.
    EXPECT_EQ(object("tornado").transform().localScale(), Vec3(stocked ? 1.0f : 0.5f)) << what;
    AtivadorUIPerk& icons = *t.find<AtivadorUIPerk>();
    EXPECT_EQ(icons.imgPerkSize->activeSelf(), stocked == 1) << what;
    EXPECT_EQ(icons.imgPerkSpeed->activeSelf(), stocked == 1) << what;
    EXPECT_FALSE(icons.imgPerkTime->activeSelf()) << what;
    GameManagerScript::isGaming = true;
    // Growing by 1.2 adds a sixth of it to the speed, 5 to 5.2. The speed perk must double this
    // current value, giving 10.4 units in a second, and not just the starting 5.
    tornado().GanharTamanho(1.2f);  // speed 5.2 from here on
    expectNear(pushFor1s(1, 0), Vec3((stocked ? 2.0f : 1.0f) * 5.2f, 0, 0), what);
    GameManagerScript::isGaming = false;
  }
}

TEST_F(TornadoTest, GrowthStopsOnceTheScaleHasReachedTwelve) {
  loadWithStartYaw(0);
  PlayerTornado& p = tornado();
  Transform& body = object("tornado").transform();
  // A gain adds a twelfth of itself to the scale and a sixth to the speed: 0.15 gives 0.0125 and
  // 0.025.
  p.GanharTamanho(0.15f);
  EXPECT_FLOAT_EQ(body.localScale().x, 0.5125f);
  EXPECT_FLOAT_EQ(body.localScale().z, 0.5125f);
  EXPECT_FLOAT_EQ(p.velocidadePlayer, 5.025f);

  body.setLocalScale(Vec3(11.99f));
  p.GanharTamanho(0.15f);  // tested before adding: ends past the cap
  EXPECT_FLOAT_EQ(body.localScale().x, 12.0025f);
  EXPECT_FLOAT_EQ(p.velocidadePlayer, 5.05f);
  // The scale is now past 12, so this call must change neither scale nor speed.
  p.GanharTamanho(0.15f);
  EXPECT_FLOAT_EQ(body.localScale().y, 12.0025f);
  EXPECT_FLOAT_EQ(p.velocidadePlayer, 5.05f);
}

TEST_F(TornadoTest, ParticlesThickenPastScaleOnePointEight) {
  load(sceneOf({R"({"id": "body"})",
                R"({"id": "fxA", "components": [{"type": "ParticleSystem", "emissionRate": 7}]})",
                R"({"id": "fxB", "components": [{"type": "ParticleSystem", "emissionRate": 3}]})",
                R"({"id": "fx", "components": [{"type": "ParticleEffectsTornado", "playerTF": "@body",
                    "particulas": ["@fxA", "@fxB#ParticleSystem"]}]})"}));
  ParticleSystem& a = component<ParticleSystem>("fxA");
  ParticleSystem& b = component<ParticleSystem>("fxB");
  // Past 1.8 the rate becomes the scale less 1.8, the same for every system whatever its own rate
  // was: 2.8 gives 1 and 12 gives 10.2. The rows go upward so that the original rates 7 and 3 are
  // still in place for the first two.
  const struct {
    float scale, rateA, rateB;
  } cases[] = {{1.0f, 7, 3}, {1.79f, 7, 3}, {2.8f, 1, 1}, {12.0f, 10.2f, 10.2f}};
  for (const auto& c : cases) {
    object("body").transform().setLocalScale(Vec3(c.scale));
    t.engine().tick(Time::kFixedDelta);  // one physics step
    EXPECT_NEAR(a.emissionRate(), c.rateA, 1e-5f) << c.scale;
    EXPECT_NEAR(b.emissionRate(), c.rateB, 1e-5f) << c.scale;
  }
  ParticleEffectsTornado& fx = component<ParticleEffectsTornado>("fx");
  // After a step the fields hold the last system handled and the last size read.
  EXPECT_EQ(fx.emission.get(), &b);
  EXPECT_FLOAT_EQ(fx.tamanho, 12.0f);
}

TEST_F(TornadoTest, EveryActivationOfTheSpawnerPlacesTheTornadoAgain) {
  loadWithStartYaw(90);
  Transform& body = object("tornado").transform();
  GameObject& spawner = object("spawner");
  body.setPosition(Vec3(-8, 0, -8));
  body.setEulerAngles(Vec3(0, 10, 0));
  // Switching off must move nothing; only the switch back on places the tornado and turns it to 90
  // degrees again.
  spawner.setActive(false);
  EXPECT_EQ(body.position(), Vec3(-8, 0, -8));
  spawner.setActive(true);
  expectNear(body.position(), Vec3(3, 0, 4), "again");
  EXPECT_EQ(body.yaw(), 90.0f);
}

}  // namespace
}  // namespace ww::test
