// Destructible objects: the size rule, the nuke's blast, one count per
// object, the order of what destruction changes, the guarded mission count,
// and the two small companions (exploding props, pulsing size).
#include <gtest/gtest.h>

#include <cmath>

#include "match/AlteradorDeTamanho.h"
#include "match/MatchFixture.h"
#include "match/ObjetoDestruivel.h"
#include "match/PlayerTornado.h"
#include "player_data/SavedKeys.h"

namespace ww::test {
namespace {

// Apart from the size pulse, which only advances the clock, the tests load a small scene, move a
// body into contact with an object and read what changed. For destructible objects the results are
// the static destroyed count, the tornado's scale, and the object's renderer, collider and
// children. Saved missions and the preference service are shared with the running game, so mission
// keys are written before the load and a swapped store is put back within the test. The exploding
// prop has a scene of its own, with plain bodies in place of the tornado.
class DestructionTest : public MatchTest {
 protected:
  // The scale of this transform is the size that is compared with an object's threshold, and the
  // one that grows with each destruction.
  Transform& tornadoBody() { return object("tornado").transform(); }
};

TEST_F(DestructionTest, TornadoMustHaveReachedTheThreshold) {
  const struct {
    float scale, threshold;
    // Reaching the threshold exactly is enough: 0.5 against 0.5 destroys, 0.49 does not.
    bool destroyed;
  } cases[] = {{0.5f, 0.5f, true}, {0.49f, 0.5f, false}, {1.0f, 0.5f, true}, {1.0f, 2.0f, false}};
  for (const auto& c : cases) {
    load(sceneOf([&] {
      std::vector<std::string> objects = coreObjects();
      objects.push_back(destructible("car", 20, 0, R"("tamanhoNecessarioParaDestruir": )" + std::to_string(c.threshold)));
      return objects;
    }()));
    t.frames(1);
    // The size is set while the tornado is still away from the car, because the contact made by
    // the move is what decides.
    tornadoBody().setLocalScale(Vec3(c.scale));
    moveTornadoTo(Vec3(20, 0, 0));
    const std::string what = std::to_string(c.scale) + " vs " + std::to_string(c.threshold);
    // The count is static, yet a pass expects exactly 1 or 0, so each load has to start it from
    // zero again.
    EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, c.destroyed ? 1 : 0) << what;
    EXPECT_EQ(component<MeshRenderer>("car").enabled(), !c.destroyed) << what;
    // One destruction adds a twelfth of the object's gain, here 0.15 / 12 = 0.0125, so 0.5 grows
    // to 0.5125.
    EXPECT_FLOAT_EQ(tornadoBody().localScale().x, c.scale + (c.destroyed ? 0.15f / 12 : 0.0f)) << what;
  }
}

TEST_F(DestructionTest, NukeBlastDestroysWhateverItReachesAndStillGrowsTheTornado) {
  std::vector<std::string> objects = coreObjects();
  // A threshold of 100 keeps the tornado from destroying the house by touch, so a count of 1 can
  // only come from the blast.
  objects.push_back(destructible("house", 1.5f, 0, R"("tamanhoNecessarioParaDestruir": 100, "tamanhoPlayerGanha": 1.2)"));
  objects.push_back(R"({"prefab": "nukePickUp", "id": "nuke", "position": [-30, 0, 0]})");
  load(sceneOf(objects));
  t.frames(1);
  moveTornadoTo(Vec3(-30, 0, 0));  // takes the nuke: its blast appears there
  EXPECT_EQ(t.engine().findWithTag("atomica"), nullptr);
  ASSERT_NE(t.engine().findWithTag("bombaAtomica"), nullptr);
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 0);

  moveTornadoTo(Vec3(1, 0, 0));  // touches the house again, still too small
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 0);
  t.engine().findWithTag("bombaAtomica")->transform().setPosition(Vec3(1, 0, 0));  // the blast spreads
  t.frames(2);
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 1);
  // The gain of 1.2 adds 1.2 / 12 = 0.1 to the starting 0.5, although the blast did the
  // destroying.
  EXPECT_FLOAT_EQ(tornadoBody().localScale().x, 0.6f);
  t.seconds(3);
  EXPECT_EQ(t.engine().findWithTag("bombaAtomica"), nullptr);  // gone 3 s after it appeared
}

TEST_F(DestructionTest, DestroyedObjectIsCountedOnceAndTakesNoMoreContacts) {
  std::vector<std::string> objects = coreObjects();
  objects.push_back(destructible("car", 20, 0));
  load(sceneOf(objects));
  t.frames(1);
  moveTornadoTo(Vec3(20, 0, 0));
  moveTornadoTo(Vec3(0, 0, 0));
  moveTornadoTo(Vec3(20, 0, 0));
  ObjetoDestruivel& car = component<ObjetoDestruivel>("car");
  // Calling the handler directly bypasses the disabled collider, so this tests the component's own
  // guard. A second count would also have grown the tornado to 0.525.
  car.onTriggerEnter(*t.engine().findWithTag("Player"));  // even a contact that slips through
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 1);
  EXPECT_FLOAT_EQ(tornadoBody().localScale().x, 0.5125f);
  EXPECT_FALSE(component<BoxCollider>("car").enabled());
  EXPECT_TRUE(car.isDestroyed());
}

TEST_F(DestructionTest, DestructionHidesRemovesAndShowsItsPartsOnTheirTimes) {
  // The mission names the same id as the pole's idObjeto, which is why destroying the pole moves
  // its progress from 0 to 1.
  saved::missionId(1).set("poste");
  saved::missionTarget(1).set(5);
  std::vector<std::string> objects = coreObjects();
  objects.push_back(R"({"id": "pole", "position": [20, 0, 0], "components": [
      {"type": "MeshRenderer"}, {"type": "MeshCollider", "isTrigger": true},
      {"type": "ObjetoDestruivel", "idObjeto": "poste", "mesh": "@pole", "mshCollider": "@pole",
       "filhosParaDestruir": ["@lamp"], "explosoesParaSeremDestruidas": ["@boom"], "efeitosQueFicam": ["@smoke"]}],
      "children": [{"id": "lamp"}, {"id": "boom", "active": false}, {"id": "smoke", "active": false}]})");
  load(sceneOf(objects));
  t.frames(1);
  GameObject& pole = object("pole");
  // The references are taken while the parts still exist. Each one turns false when its object is
  // destroyed, which is how the removals are checked below.
  Ref<GameObject> lamp(pole.findChild("lamp")), boom(pole.findChild("boom")), smoke(pole.findChild("smoke"));
  moveTornadoTo(Vec3(20, 0, 0));
  EXPECT_FALSE(component<MeshRenderer>("pole").enabled());
  EXPECT_FALSE(component<MeshCollider>("pole").enabled());
  EXPECT_FALSE(lamp);
  ASSERT_TRUE(boom && smoke);
  EXPECT_TRUE(boom->activeSelf());
  EXPECT_TRUE(smoke->activeSelf());
  EXPECT_EQ(saved::missionProgress(1).get(), 1);
  // The explosion is gone after 4.1 seconds while the smoke is still there; the smoke has gone too
  // by 8.1 seconds.
  t.seconds(4.1f);
  EXPECT_FALSE(boom);
  EXPECT_TRUE(smoke);
  t.seconds(4);
  EXPECT_FALSE(smoke);
  EXPECT_TRUE(object("pole").getComponent<ObjetoDestruivel>());  // the object itself stays, hidden
}

TEST_F(DestructionTest, FailedMissionCountIsLoggedAndTheDestructionGoesOn) {
  std::vector<std::string> objects = coreObjects();
  objects.push_back(R"({"id": "car", "position": [20, 0, 0], "children": [{"id": "boom", "active": false}],
      "components": [{"type": "MeshRenderer"}, {"type": "BoxCollider", "isTrigger": true},
      {"type": "ObjetoDestruivel", "mesh": "@car", "bxCollider": "@car", "explosoesParaSeremDestruidas": ["@boom"]}]})");
  load(sceneOf(objects));
  t.frames(1);
  UnreadableTextsStore broken(t.store(), "idm");
  // Swapped in only after the scene has loaded, so the failure hits the destruction and not the
  // start-up.
  t.engine().setService<PreferenceStore>(&broken);
  moveTornadoTo(Vec3(20, 0, 0));
  // The engine was given the address of a local, so the real store goes back before that local
  // ends and before the checks run.
  t.engine().setService<PreferenceStore>(&t.store());
  EXPECT_TRUE(logged(LogLevel::Error, "Nao conseguiu contar missao diaria"));
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 1);
  EXPECT_FALSE(component<MeshRenderer>("car").enabled());
  EXPECT_TRUE(object("car").findChild("boom")->activeSelf());
}

TEST_F(DestructionTest, ExplodingPropBurstsOnlyForTheTornadoBody) {
  // A fixed seed gives the same debris offsets on each run, which the check that the two pieces
  // lie apart depends on.
  t.engine().random().seed(7);
  load(R"j({"prefabs": {"fire": {"name": "Fire"}, "debris": {"name": "Debris", "tag": "debris"}},
    "objects": [
      {"id": "prop", "position": [10, 1, 10], "components": [{"type": "BoxCollider"},
        {"type": "DestroyObjectScript", "EfeitosExplosao": ["@fire"], "PosExplosao": ["@debris", "@debris"]}]},
      {"id": "car", "tag": "car", "position": [-10, 1, 0], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
      {"id": "body", "tag": "tornado", "position": [0, 1, -10],
       "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]}]})j");
  // The car has the same collider and rigid body as the tornado body, so the tag is what tells
  // them apart.
  object("car").transform().setPosition(Vec3(10, 1, 10));
  t.frames(2);
  EXPECT_NE(t.object("prop"), nullptr);
  EXPECT_EQ(t.engine().findByName("Fire"), nullptr);

  // The car leaves before the body arrives, so the burst can only be the body's doing.
  object("car").transform().setPosition(Vec3(-10, 1, 0));
  object("body").transform().setPosition(Vec3(10, 1, 10));
  t.frames(2);
  EXPECT_EQ(t.object("prop"), nullptr);
  GameObject* fire = t.engine().findByName("Fire");
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->transform().position(), Vec3(10, 1, 10));
  const std::vector<GameObject*> debris = t.engine().findAllWithTag("debris");
  ASSERT_EQ(debris.size(), 2u);
  for (GameObject* piece : debris) {
    // The prop is gone by now, so its position is written out. Debris scatters up to 2 units along
    // x and z and keeps the prop's height.
    const Vec3 offset = piece->transform().position() - Vec3(10, 1, 10);
    EXPECT_LE(std::abs(offset.x), 2.0f);
    EXPECT_LE(std::abs(offset.z), 2.0f);
    EXPECT_EQ(offset.y, 0.0f);
  }
  EXPECT_NE(debris[0]->transform().position(), debris[1]->transform().position());
  // The fire is removed within 5.1 seconds, while the debris stays.
  t.seconds(5.1f);
  EXPECT_EQ(t.engine().findByName("Fire"), nullptr);
  EXPECT_EQ(t.engine().findAllWithTag("debris").size(), 2u);
}

TEST_F(DestructionTest, SizePulseFollowsTheGameClock) {
  load(sceneOf({R"({"id": "sign", "scale": [2, 2, 2], "components": [{"type": "AlteradorDeTamanho"}]})"}));
  Transform& sign = object("sign").transform();
  for (int step = 0; step < 20; ++step) {
    t.engine().tick(Time::kFixedDelta);
    const float clock = static_cast<float>(t.engine().time().time());
    // The size swings around the base of 2 by at most 2 / 30, about 0.067. At a clock of 0.1 that
    // gives 2 + sin(0.55) * 0.067, about 2.035. The clock is read after the tick, so it is the
    // time the component has just used.
    const float want = 2.0f + std::sin(clock * 5.5f) * 2.0f / 30.0f;
    ASSERT_FLOAT_EQ(sign.localScale().x, want) << step;
    ASSERT_FLOAT_EQ(sign.localScale().z, want) << step;
  }
  // The base must stay at the starting scale; taking it from the current size would let the swings
  // add up.
  EXPECT_FLOAT_EQ(component<AlteradorDeTamanho>("sign").baseSize, 2.0f);
}

}  // namespace
}  // namespace ww::test
