// Mesh renderers: hidden through the enabled flag, the list of shown ones
// they keep, mesh names from scene data, and where the mesh's own placement
// puts it in the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render_model/MeshRenderer.h"
#include "platform/render_model/RenderModelRegistration.h"

namespace ww {
namespace {

// Checks when a mesh renderer counts as shown, how the per-engine list of shown renderers is kept,
// and how a mesh is named and placed. Visibility combines the renderer's own flag with the active
// state of its object and the parents above. The list has to agree with that at each step, though
// its order is that of coming on, not of creation. The last two tests cover the mesh field as
// scene data sets it, and the matrices that carry mesh points to the object and the world.
TEST(MeshRenderer, HiddenWhileDisabledOrItsObjectIsInactive) {
  Engine engine;
  GameObject& car = engine.createObject("car");
  GameObject& body = engine.createObject("body", &car);
  MeshRenderer& renderer = body.addComponent<MeshRenderer>();
  EXPECT_TRUE(renderer.visible());
  renderer.setEnabled(false);
  EXPECT_FALSE(renderer.visible());
  renderer.setEnabled(true);
  // The renderer's own flag stays on here; switching off the parent is enough to hide it, and
  // switching it on brings it back without touching the renderer.
  car.setActive(false);
  EXPECT_FALSE(renderer.visible());
  car.setActive(true);
  EXPECT_TRUE(renderer.visible());
}

// The drawer's list must match what a search for visible renderers finds,
// through every way a renderer goes off and comes back.
TEST(MeshRenderer, ShownListFollowsEnablingActivationAndDestruction) {
  Engine engine;
  // The slow answer to compare with: it asks each renderer in the engine, so it does not depend on
  // the list under test.
  const auto searched = [&engine] {
    std::vector<MeshRenderer*> visible;
    for (MeshRenderer* r : engine.findAll<MeshRenderer>())
      if (r->visible()) visible.push_back(r);
    return visible;
  };
  // Takes copies because it sorts them. The search and the list may order the same renderers
  // differently.
  const auto sameSet = [](std::vector<MeshRenderer*> a, std::vector<MeshRenderer*> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
  };
  GameObject& car = engine.createObject("car");
  MeshRenderer& body = engine.createObject("body", &car).addComponent<MeshRenderer>();
  MeshRenderer& wheel = engine.createObject("wheel", &car).addComponent<MeshRenderer>();
  GameObject& house = engine.createObject("house");
  MeshRenderer& walls = house.addComponent<MeshRenderer>();
  EXPECT_EQ(MeshRenderer::shownIn(engine), (std::vector<MeshRenderer*>{&body, &wheel, &walls})) << "in the order they came on";

  body.setEnabled(false);
  EXPECT_TRUE(sameSet(MeshRenderer::shownIn(engine), searched()));
  car.setActive(false);
  EXPECT_EQ(MeshRenderer::shownIn(engine), (std::vector<MeshRenderer*>{&walls}));
  // The wheel comes back here, but the body is still disabled and joins one line later. The list
  // is then walls, wheel, body, which is why the wheel leads once the house is gone.
  car.setActive(true);
  body.setEnabled(true);
  EXPECT_TRUE(sameSet(MeshRenderer::shownIn(engine), searched()));
  EXPECT_EQ(MeshRenderer::shownIn(engine).size(), 3u);

  engine.destroy(house);
  engine.tick(1.0f / 60);
  EXPECT_EQ(MeshRenderer::shownIn(engine), (std::vector<MeshRenderer*>{&wheel, &body})) << "the rest keep their order";

  Engine other;
  EXPECT_TRUE(MeshRenderer::shownIn(other).empty()) << "each engine has its own list";
  {
    // Destroyed at the closing brace with its renderer still shown, so the first engine's list can
    // be checked for damage afterwards.
    Engine brief;
    brief.createObject("lamp").addComponent<MeshRenderer>();
    EXPECT_EQ(MeshRenderer::shownIn(brief).size(), 1u);
  }
  EXPECT_EQ(MeshRenderer::shownIn(engine).size(), 2u) << "an engine going away takes only its own renderers";
}

TEST(MeshRenderer, SceneDataNamesEveryMeshKind) {
  registerRenderModelComponents();
  Engine engine;
  MeshRenderer& renderer = engine.createObject("house").addComponent<MeshRenderer>();
  const FieldInfo* mesh = TypeRegistry::global().find("MeshRenderer")->field("mesh");
  ASSERT_NE(mesh, nullptr);
  struct Case {
    const char* name;
    MeshKind kind;
  };
  // The last entry shows that a capital first letter is accepted too. It also leaves the renderer
  // on roofPrism, which the checks after the loop rely on.
  const Case cases[] = {{"box", MeshKind::box},       {"cylinder", MeshKind::cylinder},
                        {"cone", MeshKind::cone},     {"sphere", MeshKind::sphere},
                        {"roofPrism", MeshKind::roofPrism}, {"plane", MeshKind::plane},
                        {"RoofPrism", MeshKind::roofPrism}};
  for (const Case& c : cases) {
    ASSERT_FALSE(mesh->set(renderer, FieldValue::ofString(c.name))) << c.name;
    EXPECT_EQ(renderer.mesh(), c.kind) << c.name;
    EXPECT_EQ(meshKindFromName(meshKindName(c.kind)), c.kind);
  }
  const FieldError unknown = mesh->set(renderer, FieldValue::ofString("pyramid"));
  ASSERT_TRUE(unknown);
  // The error has to list the names that would work, not just refuse the one given.
  EXPECT_NE(unknown->find("roofPrism"), std::string::npos) << *unknown;
  // A number is refused even though kinds are an enum. The mesh still being roofPrism shows that
  // neither failed set changed it.
  EXPECT_TRUE(mesh->set(renderer, FieldValue::ofInt(1)));
  EXPECT_EQ(renderer.mesh(), MeshKind::roofPrism);
}

TEST(MeshRenderer, MeshPlacementComposesOntoTheObject) {
  Engine engine;
  GameObject& car = engine.createObject("car");
  car.transform().setPosition({10, 0, 0});
  car.transform().setEulerAngles({0, 90, 0});
  MeshRenderer& body = car.addComponent<MeshRenderer>();
  body.setMeshOffset({0, 1, 2});
  body.setMeshScale({2, 1, 4});
  // A corner of the unit box: scaled, offset, then turned a quarter about +y.
  const Vec3 corner = Vec3(body.meshToWorld() * Vec4(0.5f, 0.5f, 0.5f, 1));
  // The corner (0.5, 0.5, 0.5) scales to (1, 0.5, 2) and the offset makes it (1, 1.5, 4). The
  // quarter turn takes z to x and x to -z, giving (4, 1.5, -1), and the car's position adds 10 to
  // x.
  EXPECT_NEAR(corner.x, 14.0f, 1e-4f);
  EXPECT_NEAR(corner.y, 1.5f, 1e-4f);
  EXPECT_NEAR(corner.z, -1.0f, 1e-4f);

  body.setMeshRotation({0, 0, 90});  // the mesh alone rolls: +x of the mesh points up
  // The point scales to (2, 0, 0), rolls to (0, 2, 0) and is offset to (0, 3, 2). Rolling before
  // scaling would give y = 2 instead. The car's own position and turn play no part in this matrix.
  const Vec3 tip = Vec3(body.meshToObject() * Vec4(1, 0, 0, 1));
  EXPECT_NEAR(tip.x, 0.0f, 1e-4f);
  EXPECT_NEAR(tip.y, 3.0f, 1e-4f);
  EXPECT_NEAR(tip.z, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace ww
