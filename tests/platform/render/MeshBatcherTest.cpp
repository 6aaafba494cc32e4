// Grouping renderers into instance runs: one list per shape, hidden and
// out-of-sight renderers left out (but not casters whose shadow falls in
// view: those go to a run of their own), casters first and mirrored placements in their own run,
// translucent and faded ones in the blended pass (far to near), and fades
// that ease in and out only for fadeable objects hiding the player; round
// shapes narrow on screen drawn with their coarse cut; placements kept while nothing moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render_model/RenderModelRegistration.h"
#include "platform/render_model/MeshRenderer.h"

namespace ww {
namespace {

class MeshBatcherTest : public ::testing::Test {
 protected:
  MeshRenderer& add(const char* name, MeshKind kind, Vec3 position, Vec3 scale = Vec3(1), GameObject* parent = nullptr) {
    GameObject& object = engine.createObject(name, parent);
    object.transform().setPosition(position);
    object.transform().setLocalScale(scale);
    MeshRenderer& renderer = object.addComponent<MeshRenderer>();
    renderer.setMesh(kind);
    return renderer;
  }

  void build(float seconds = 0.1f) {
    BatchView view;
    view.eye = eye;
    view.volume = volume;
    view.shadowsShown = shadowsShown;
    view.towardsSun = glm::normalize(Vec3(0, 1, -1));
    view.player = engine.findWithTag("Player");
    if (view.player) view.playerPoint = MeshBatcher::sightPoint(*view.player);
    batcher.build(engine.findAll<MeshRenderer>(), view, seconds, batches);
  }

  const OpaqueBatch& opaque(MeshKind kind) const { return batches.opaque[PrimitiveMeshes::indexOf(kind)]; }
  const std::vector<MeshInstance>& blended(MeshKind kind) const { return batches.blended[PrimitiveMeshes::indexOf(kind)]; }

  Engine engine;
  MeshBatcher batcher;
  MeshBatches batches;
  Vec3 eye{0, 10, -20};
  const ViewVolume* volume = nullptr;
  bool shadowsShown = false;
};

TEST_F(MeshBatcherTest, GroupsByKindAndLeavesHiddenRenderersOut) {
  add("box1", MeshKind::box, {1, 0, 0});
  add("box2", MeshKind::box, {2, 0, 0});
  add("ball", MeshKind::sphere, {3, 0, 0});
  add("off", MeshKind::box, {4, 0, 0}).setEnabled(false);
  MeshRenderer& inactive = add("inactive", MeshKind::cone, {5, 0, 0});
  inactive.gameObject().setActive(false);
  build();
  EXPECT_EQ(opaque(MeshKind::box).instances.size(), 2u);
  EXPECT_EQ(opaque(MeshKind::sphere).instances.size(), 1u);
  EXPECT_TRUE(opaque(MeshKind::cone).instances.empty());
  EXPECT_EQ(batches.visible, 3u);
  EXPECT_EQ(batches.hidden, 1u);  // an inactive object is not even found
  EXPECT_EQ(opaque(MeshKind::sphere).instances[0].position(), Vec3(3, 0, 0));

  inactive.gameObject().setActive(true);
  build();
  EXPECT_EQ(opaque(MeshKind::cone).instances.size(), 1u);
}

TEST_F(MeshBatcherTest, InstancesCarryThePlacementAndColours) {
  MeshRenderer& r = add("car", MeshKind::box, {4, 0, 2});
  r.setMeshOffset({0, 0.5f, 0});
  r.setMeshScale({2, 1, 4});
  r.setColor({1, 0, 0, 1});
  r.setDetail("windows");
  build();
  const MeshInstance& instance = opaque(MeshKind::box).instances.at(0);
  const Vec4 corner(0.5f, 0.5f, 0.5f, 1);
  const Vec3 placed(glm::dot(instance.rows[0], corner), glm::dot(instance.rows[1], corner), glm::dot(instance.rows[2], corner));
  EXPECT_EQ(placed, Vec3(5, 1, 4));
  EXPECT_EQ(instance.color[0], 255);
  EXPECT_EQ(instance.color[1], 0);
  EXPECT_EQ(instance.detail, static_cast<float>(MeshDetail::windows));
  EXPECT_GT(instance.secondaryColor[3], 0) << "windows without a colour of their own still show";
}

TEST_F(MeshBatcherTest, OrdersCastersThenMirroredThenTheRest) {
  add("caster", MeshKind::box, {0, 0, 0});
  add("ground", MeshKind::box, {1, 0, 0}).setCastsShadows(false);
  add("mirroredCaster", MeshKind::box, {2, 0, 0}, {-1, 1, 1});
  add("mirroredGround", MeshKind::box, {3, 0, 0}, {1, 1, -1}).setCastsShadows(false);
  add("caster2", MeshKind::box, {4, 0, 0});
  build();
  const OpaqueBatch& boxes = opaque(MeshKind::box);
  ASSERT_EQ(boxes.instances.size(), 5u);
  auto x = [&](size_t i) { return boxes.instances[i].position().x; };
  EXPECT_EQ(boxes.casterCount, 3u);
  EXPECT_EQ(boxes.shadowOnlyCount, 0u);
  EXPECT_EQ(boxes.mirroredBegin, 2u);
  EXPECT_EQ(boxes.mirroredEnd, 4u);
  EXPECT_EQ(x(0), 0);
  EXPECT_EQ(x(1), 4);
  EXPECT_EQ(x(2), 2);
  EXPECT_EQ(x(3), 3);
  EXPECT_EQ(x(4), 1);
}

TEST_F(MeshBatcherTest, TranslucentColoursGoToTheBlendedPassFarToNear) {
  add("near", MeshKind::sphere, {0, 0, -10}).setColor({1, 1, 1, 0.5f});
  add("far", MeshKind::sphere, {0, 0, 30}).setColor({1, 1, 1, 0.5f});
  add("gone", MeshKind::sphere, {0, 0, 5}).setColor({1, 1, 1, 0});
  add("solid", MeshKind::sphere, {0, 0, 0});
  build();
  ASSERT_EQ(blended(MeshKind::sphere).size(), 2u);
  EXPECT_EQ(blended(MeshKind::sphere)[0].position().z, 30);
  EXPECT_EQ(blended(MeshKind::sphere)[1].position().z, -10);
  EXPECT_EQ(opaque(MeshKind::sphere).instances.size(), 1u);
  EXPECT_EQ(batches.visible, 3u);
}

TEST_F(MeshBatcherTest, FadeableObjectsHidingThePlayerFadeAndComeBack) {
  GameObject& player = engine.createObject("tornado");
  player.setTag("Player");
  MeshRenderer& wall = add("wall", MeshKind::box, {0, 4, -9}, {6, 8, 2});
  wall.setFadeable(true);
  add("solidWall", MeshKind::box, {0, 4, -12}, {6, 8, 2});  // hides the player too, but may not fade
  add("aside", MeshKind::box, {20, 4, -9}, {6, 8, 2}).setFadeable(true);
  add("ownBody", MeshKind::cone, {0, 1, 0}, {2, 2, 2}, &player).setFadeable(true);

  build(0.05f);
  ASSERT_EQ(blended(MeshKind::box).size(), 1u);
  const float firstAlpha = blended(MeshKind::box)[0].alpha();
  EXPECT_LT(firstAlpha, 1.0f);
  EXPECT_GT(firstAlpha, FadeTracker::kFadedAlpha) << "the fade eases in";
  EXPECT_EQ(opaque(MeshKind::box).instances.size(), 2u);
  EXPECT_EQ(opaque(MeshKind::cone).instances.size(), 1u) << "the player's own parts never fade";

  for (int i = 0; i < 10; ++i) build(0.05f);
  EXPECT_NEAR(blended(MeshKind::box).at(0).alpha(), FadeTracker::kFadedAlpha, 0.01f);
  EXPECT_EQ(batches.faded, 1u);

  player.transform().setPosition({0, 0, -30});  // now the wall is behind the player
  build(0.05f);
  ASSERT_EQ(blended(MeshKind::box).size(), 1u);
  EXPECT_GT(blended(MeshKind::box)[0].alpha(), FadeTracker::kFadedAlpha);
  for (int i = 0; i < 10; ++i) build(0.05f);
  EXPECT_TRUE(blended(MeshKind::box).empty());
  EXPECT_EQ(opaque(MeshKind::box).instances.size(), 3u);
}

TEST_F(MeshBatcherTest, PlacementMatchesTheRenderersOwnMatrix) {
  GameObject& parent = engine.createObject("parent");
  parent.transform().setPosition({3, 1, -2});
  parent.transform().setEulerAngles({0, 30, 0});
  parent.transform().setLocalScale({2, 1, 1});
  MeshRenderer& r = add("child", MeshKind::roofPrism, {1, 2, 3}, {1, 2, 0.5f}, &parent);
  r.gameObject().transform().setLocalEulerAngles({10, 20, 30});
  r.setMeshOffset({0.5f, 1, 0});
  r.setMeshScale({3, 1, 2});
  for (Vec3 turn : {Vec3(0.0f), Vec3(0, 90, 0), Vec3(180, 0, 15)}) {
    r.setMeshRotation(turn);
    const Mat4 fast = MeshBatcher::placementOf(r), reference = r.meshToWorld();
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(fast[c][k], reference[c][k], 1e-4f) << c << "," << k;
  }
}

// The gather keeps a parent's matrix for its next children: the placements
// it draws must be placementOf()'s to the bit (the shadow cache compares
// them frame to frame), and a parent moved between frames must move them.
TEST_F(MeshBatcherTest, ChildrenSharingAParentArePlacedAsPlacementOfPlacesThem) {
  GameObject& lamp = engine.createObject("lamp");
  lamp.transform().setEulerAngles({0, 30, 0});
  GameObject& head = engine.createObject("head", &lamp);
  head.transform().setLocalPosition({0, 5, 0.5f});
  // The list ends on a child of the lamp and the next build starts on one.
  const MeshRenderer* parts[] = {&add("post", MeshKind::cylinder, {0, 2.5f, 0}, {0.2f, 5, 0.2f}, &lamp),
                                 &add("bulb", MeshKind::sphere, {0, 5, 0.5f}, Vec3(0.4f), &head),
                                 &add("shade", MeshKind::cone, {0, 5.2f, 0.5f}, Vec3(0.5f), &head),
                                 &add("arm", MeshKind::box, {0, 5, 0.3f}, {0.1f, 0.1f, 0.6f}, &lamp)};
  for (Vec3 where : {Vec3(3, 0, -2), Vec3(-7, 0, 4)}) {
    lamp.transform().setPosition(where);
    build();
    for (const MeshRenderer* part : parts) {
      const std::vector<MeshInstance>& drawn = batches.opaque[PrimitiveMeshes::indexOf(part->mesh())].instances;
      const MeshInstance expected = MeshInstance::placedAt(MeshBatcher::placementOf(*part));
      const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const MeshInstance& m) {
        return std::memcmp(m.rows, expected.rows, sizeof(m.rows)) == 0;
      });
      EXPECT_TRUE(found) << part->gameObject().name() << " at " << where.x;
    }
  }
}

// A placement is kept from frame to frame while nothing it was worked out
// from changes: every change below must show in the next build, whether it
// comes through a transform up the chain, a reparenting, a renderer setter
// or the scene's field writes (which bypass the setters).
TEST_F(MeshBatcherTest, AKeptPlacementFollowsEveryChangeItWasWorkedOutFrom) {
  registerRenderModelComponents();
  const FieldInfo* offsetField = TypeRegistry::global().find("MeshRenderer")->field("meshOffset");
  ASSERT_NE(offsetField, nullptr);
  GameObject& car = engine.createObject("car");
  GameObject& trailer = engine.createObject("trailer");
  trailer.transform().setPosition({-6, 0, 3});
  GameObject& cab = engine.createObject("cab", &car);
  MeshRenderer& body = add("body", MeshKind::box, {0, 1, 0}, {1, 1, 2}, &cab);
  const auto listedAt = [&] {
    build();
    const MeshInstance& drawn = opaque(MeshKind::box).instances.at(0);
    const MeshInstance expected = MeshInstance::placedAt(MeshBatcher::placementOf(body));
    return std::memcmp(drawn.rows, expected.rows, sizeof(drawn.rows)) == 0;
  };
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"grandparent moved", [&] { car.transform().setPosition({5, 0, 2}); }},
      {"grandparent turned", [&] { car.transform().setEulerAngles({0, 45, 0}); }},
      {"parent scaled", [&] { cab.transform().setLocalScale({1, 2, 1}); }},
      {"own object turned", [&] { body.gameObject().transform().rotate({1, 0, 0}, 30); }},
      {"parent hung elsewhere", [&] { cab.setParent(&trailer, false); }},
      {"mesh offset set", [&] { body.setMeshOffset({0, 0.5f, 0}); }},
      {"mesh turned", [&] { body.setMeshRotation({0, 0, 90}); }},
      {"mesh scaled", [&] { body.setMeshScale({2, 1, 1}); }},
      {"mesh offset written as a field",
       [&] { ASSERT_FALSE(offsetField->set(body, FieldValue::ofList({FieldValue::ofFloat(1), FieldValue::ofFloat(0),
                                                                       FieldValue::ofFloat(0)}))); }},
  };
  ASSERT_TRUE(listedAt());
  for (const auto& [name, change] : changes) {
    const MeshInstance before = opaque(MeshKind::box).instances.at(0);
    change();
    EXPECT_TRUE(listedAt()) << name;
    EXPECT_NE(std::memcmp(before.rows, opaque(MeshKind::box).instances.at(0).rows, sizeof(before.rows)), 0) << name;
    EXPECT_TRUE(listedAt()) << name << ", a frame later";
  }
}

TEST_F(MeshBatcherTest, CullsWhatTheCameraCannotSeeButKeepsShadowsThatReachIt) {
  // Looking along +z from z = -20.
  const Mat4 viewProjection = glm::perspective(glm::radians(60.0f), 16.0f / 9, 0.5f, 300.0f) *
                              glm::lookAt(Vec3(0, 10, -20), Vec3(0, 10, 0), Vec3(0, 1, 0));
  const ViewVolume sight(viewProjection);
  volume = &sight;
  add("ahead", MeshKind::box, {0, 0, 10});
  add("behind", MeshKind::box, {0, 0, -40});
  add("farAside", MeshKind::box, {200, 0, 10});
  add("huge", MeshKind::box, {0, 0, -40}, {200, 200, 200});  // the camera is inside it
  // Behind the camera and tall: with the sun ahead and above, its shadow runs forward into view.
  MeshRenderer& tower = add("tower", MeshKind::box, {0, 30, -60}, {4, 60, 4});
  build();
  EXPECT_EQ(opaque(MeshKind::box).instances.size(), 2u);
  EXPECT_EQ(batches.culled, 3u);
  shadowsShown = true;
  build();
  const OpaqueBatch& boxes = opaque(MeshKind::box);
  ASSERT_EQ(boxes.instances.size(), 3u) << "the tower's shadow lies in view";
  // The tower casts with the others, in a run of its own the opaque pass leaves out.
  EXPECT_EQ(boxes.casterCount, 3u);
  EXPECT_EQ(boxes.shadowOnlyCount, 1u);
  EXPECT_EQ(boxes.mirroredBegin, 3u);
  EXPECT_EQ(boxes.instances[2].position(), Vec3(0, 30, -60));
  EXPECT_EQ(batches.culled, 2u);
  tower.setColor({1, 1, 1, 0.5f});  // a translucent mesh casts no shadow: nothing of it would show
  build();
  EXPECT_EQ(boxes.instances.size(), 2u);
  EXPECT_TRUE(blended(MeshKind::box).empty());
  EXPECT_EQ(batches.culled, 3u);
  tower.setColor({1, 1, 1, 1});
  tower.setCastsShadows(false);
  build();
  EXPECT_EQ(opaque(MeshKind::box).instances.size(), 2u);
}

TEST_F(MeshBatcherTest, RoundShapesNarrowOnScreenTakeACoarserCut) {
  // Looking along +z from z = -20, 60 degrees high: a length L at depth d
  // spans L * 1.73 / (2 d) of the view's height.
  const Mat4 viewProjection = glm::perspective(glm::radians(60.0f), 16.0f / 9, 0.5f, 1000.0f) *
                              glm::lookAt(Vec3(0, 10, -20), Vec3(0, 10, 0), Vec3(0, 1, 0));
  const ViewVolume sight(viewProjection);
  struct Case {
    const char* name;
    MeshKind kind;
    Vec3 position, scale;
    int shape;
  };
  const int fine = -1;  // the kind's own shape
  const Case cases[] = {
      {"near ball", MeshKind::sphere, {0, 10, 0}, Vec3(1), fine},
      {"ball further off", MeshKind::sphere, {0, 10, 40}, Vec3(1), PrimitiveMeshes::kCoarseSphere},
      {"far ball", MeshKind::sphere, {0, 10, 100}, Vec3(1), PrimitiveMeshes::kTinySphere},
      {"a speck of a ball", MeshKind::sphere, {0, 10, 160}, Vec3(1), PrimitiveMeshes::kSpeckSphere},
      {"far ball, tall", MeshKind::sphere, {0, 10, 100}, {1, 6, 1}, fine},  // its rings span the height
      {"lamp post", MeshKind::cylinder, {5, 3, 15}, {0.25f, 6.5f, 0.25f}, PrimitiveMeshes::kCoarseCylinder},  // tall, but thin
      {"far lamp post", MeshKind::cylinder, {5, 3, 30}, {0.25f, 6.5f, 0.25f}, PrimitiveMeshes::kSpeckCylinder},
      {"a speck of a cone", MeshKind::cone, {5, 3, 160}, Vec3(1), PrimitiveMeshes::kSpeckCone},
      {"far stadium", MeshKind::cylinder, {0, 6, 250}, {32, 12, 32}, fine},
      {"far tree top", MeshKind::cone, {-5, 4, 120}, {2.6f, 3.8f, 2.6f}, PrimitiveMeshes::kCoarseCone},
      {"a ball round the eye", MeshKind::sphere, {0, 10, -19.5f}, Vec3(1), fine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshRenderer& shape = add(c.name, c.kind, c.position, c.scale);
    volume = &sight;
    build();
    const int expected = c.shape == fine ? PrimitiveMeshes::indexOf(c.kind) : c.shape;
    for (int s = 0; s < PrimitiveMeshes::kShapeCount; ++s)
      EXPECT_EQ(batches.opaque[s].instances.size(), s == expected ? 1u : 0u) << "shape " << s;
    volume = nullptr;  // seen through no camera, nothing is coarse
    build();
    EXPECT_EQ(batches.opaque[PrimitiveMeshes::indexOf(c.kind)].instances.size(), 1u);
    shape.setEnabled(false);
  }
  // Blended meshes keep their kind's list: the kinds' order decides what shows through what.
  MeshRenderer& glassBall = add("far glass ball", MeshKind::sphere, {0, 10, 100});
  glassBall.setColor({1, 1, 1, 0.5f});
  volume = &sight;
  build();
  EXPECT_EQ(blended(MeshKind::sphere).size(), 1u);
  EXPECT_TRUE(batches.blended[PrimitiveMeshes::kTinySphere].empty());
  glassBall.setEnabled(false);
  add("far crate", MeshKind::box, {0, 10, 400});
  volume = &sight;
  build();
  EXPECT_EQ(opaque(MeshKind::box).instances.size(), 1u);
}

TEST_F(MeshBatcherTest, NothingFadesWithoutAPlayer) {
  add("wall", MeshKind::box, {0, 4, -9}, {6, 8, 2}).setFadeable(true);
  build();
  EXPECT_EQ(batches.faded, 0u);
  EXPECT_EQ(opaque(MeshKind::box).instances.size(), 1u);
}

}  // namespace
}  // namespace ww
