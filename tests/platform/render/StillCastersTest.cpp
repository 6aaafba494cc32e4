// The ground-shadow cache's bookkeeping, fed as the renderer feeds it (by
// the batcher, from the engine's list of shown renderers): casters settle
// after standing still, the cache holds them, and it goes stale the frame a
// cached caster moves, hides, fades, turns see-through, stops casting,
// changes shape or is destroyed; out of sight or shifted along the list it
// stays good, and a caster whose shadow leaves the region is never cached.
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/MeshBatcher.h"
#include "platform/render/StillCasters.h"
#include "platform/render/ViewVolume.h"
#include "platform/render_model/MeshRenderer.h"

namespace ww {
namespace {

constexpr Vec3 kTowardsSun{0.44f, 0.8f, -0.4f};

// A scene and the renderer's side of it, one frame at a time.
struct World {
  MeshRenderer& add(const char* name, Vec3 position, MeshKind kind = MeshKind::box) {
    GameObject& object = engine.createObject(name);
    object.transform().setPosition(position);
    object.transform().setLocalScale({4, 10, 4});
    MeshRenderer& renderer = object.addComponent<MeshRenderer>();
    renderer.setMesh(kind);
    return renderer;
  }

  // As the renderer runs it: see everything, then draw the cache again when
  // it is stale or casters have settled outside it.
  void frame() {
    const std::vector<MeshRenderer*>& shown = MeshRenderer::shownIn(engine);
    still.beginFrame(region, kTowardsSun, 0.02f, shown);
    BatchView view;
    view.eye = {0, 40, -60};
    view.volume = volume;
    view.shadowsShown = true;
    view.towardsSun = kTowardsSun;
    view.stillCasters = &still;
    view.player = engine.findWithTag("Player");
    if (view.player) view.playerPoint = MeshBatcher::sightPoint(*view.player);
    batcher.build(shown, view, 0.016f, batches);
    wasStale = still.stale();
    if (wasStale || still.settledOutsideCache() > 0) still.commitCache(drawn);
  }
  void settle() {
    for (uint32_t i = 0; i <= StillCasters::kSettleFrames; ++i) frame();
  }
  size_t uncached() const {
    size_t count = 0;
    for (const auto& list : batches.uncachedCasters) count += list.size();
    return count;
  }
  size_t drawnCount() const {
    size_t count = 0;
    for (const auto& list : drawn) count += list.size();
    return count;
  }
  const std::vector<MeshInstance>& drawnOf(MeshKind kind) const { return drawn[PrimitiveMeshes::indexOf(kind)]; }

  Engine engine;
  MeshBatcher batcher;
  MeshBatches batches;
  StillCasters still;
  StillCasters::KindLists drawn;
  GroundRegion region{{0, 0}, 100};
  const ViewVolume* volume = nullptr;
  bool wasStale = false;
};

TEST(StillCastersTest, StillCastersSettleIntoTheCacheAndLeaveTheFrameList) {
  World w;
  w.add("tower", {0, 5, 0});
  w.add("ball", {10, 1, 0}, MeshKind::sphere);
  w.frame();
  EXPECT_EQ(w.uncached(), 2u) << "nothing has settled on the first frame";
  EXPECT_EQ(w.still.cachedCount(), 0u);
  w.settle();
  EXPECT_EQ(w.still.cachedCount(), 2u);
  EXPECT_EQ(w.drawnOf(MeshKind::box).size(), 1u);
  EXPECT_EQ(w.drawnOf(MeshKind::sphere).size(), 1u);
  w.frame();
  EXPECT_FALSE(w.wasStale);
  EXPECT_EQ(w.uncached(), 0u) << "cached casters are not flattened again";
  EXPECT_EQ(w.batches.opaque[PrimitiveMeshes::indexOf(MeshKind::box)].casterCount, 1u) << "but still drawn lit";
}

// Each way a cached caster can stop showing its shadow as it was cached:
// the cache is stale that very frame and the redrawn cache lacks it.
TEST(StillCastersTest, TheCacheGoesStaleWhenACachedCasterChanges) {
  struct Case {
    const char* what;
    std::function<void(MeshRenderer&, Engine&)> change;
    bool stillFlattened;  // drawn among the frame's own casters afterwards
  };
  const Case cases[] = {
      {"moved", [](MeshRenderer& r, Engine&) { r.transform().setPosition({1, 5, 0}); }, true},
      {"turned", [](MeshRenderer& r, Engine&) { r.setMeshRotation({0, 30, 0}); }, true},
      {"rescaled", [](MeshRenderer& r, Engine&) { r.transform().setLocalScale({4, 2, 4}); }, true},
      {"another mesh", [](MeshRenderer& r, Engine&) { r.setMesh(MeshKind::cylinder); }, true},
      {"hidden", [](MeshRenderer& r, Engine&) { r.setEnabled(false); }, false},
      {"object off", [](MeshRenderer& r, Engine&) { r.gameObject().setActive(false); }, false},
      {"stops casting", [](MeshRenderer& r, Engine&) { r.setCastsShadows(false); }, false},
      {"see-through", [](MeshRenderer& r, Engine&) { r.setColor({1, 1, 1, 0.5f}); }, false},
      {"destroyed",
       [](MeshRenderer& r, Engine& e) {
         e.destroy(r.gameObject());
         e.tick(0.016f);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    MeshRenderer& changing = w.add("changing", {0, 5, 0});
    w.add("standing", {20, 5, 0});
    w.settle();
    ASSERT_EQ(w.still.cachedCount(), 2u);
    c.change(changing, w.engine);
    w.frame();
    EXPECT_TRUE(w.wasStale);
    EXPECT_EQ(w.still.cachedCount(), 1u) << "the redrawn cache holds only the one still standing";
    EXPECT_EQ(w.drawnCount(), 1u);
    EXPECT_EQ(w.uncached(), c.stillFlattened ? 1u : 0u);
    w.frame();
    EXPECT_FALSE(w.wasStale) << "once redrawn the cache is good again";
  }
}

TEST(StillCastersTest, AFadedCasterLeavesTheCacheAsItLeavesTheShadowPass) {
  World w;
  MeshRenderer& front = w.add("front", {0, 5, -10});
  front.setFadeable(true);
  w.settle();
  ASSERT_EQ(w.still.cachedCount(), 1u);
  GameObject& player = w.engine.createObject("player");  // the camera at (0, 40, -60) looks at it over the tower
  player.setTag("Player");
  w.frame();
  EXPECT_EQ(w.batches.faded, 1u);
  EXPECT_TRUE(w.wasStale);
  EXPECT_EQ(w.still.cachedCount(), 0u) << "a faded caster is drawn blended and casts no flattened shadow";
}

TEST(StillCastersTest, OutOfSightOrShiftedAlongTheListTheCacheStaysGood) {
  const Mat4 lookingAway = glm::perspective(glm::radians(50.0f), 1.6f, 0.5f, 500.0f) *
                           glm::lookAt(Vec3(0, 40, -60), Vec3(0, 40, -200), Vec3(0, 1, 0));
  const ViewVolume away(lookingAway);
  World w;
  MeshRenderer& first = w.add("first", {-20, 5, 0});
  w.add("second", {0, 5, 0});
  w.add("third", {20, 5, 0});
  w.settle();
  ASSERT_EQ(w.still.cachedCount(), 3u);
  w.volume = &away;
  w.frame();
  EXPECT_EQ(w.batches.culled, 3u);
  EXPECT_FALSE(w.wasStale) << "culled casters are still seen in place";
  w.volume = nullptr;
  first.setEnabled(false);  // the list closes up under the others
  w.frame();
  EXPECT_TRUE(w.wasStale);
  EXPECT_EQ(w.still.cachedCount(), 2u);
  first.setEnabled(true);  // back at the list's end, a new arrival
  w.frame();
  EXPECT_FALSE(w.wasStale);
  EXPECT_EQ(w.still.cachedCount(), 2u);
  w.settle();
  EXPECT_EQ(w.still.cachedCount(), 3u);
}

TEST(StillCastersTest, OnlyShadowsWhollyInsideTheRegionAreCached) {
  World w;
  w.add("inside", {0, 5, 0});
  w.add("its shadow crosses the edge", {0, 5, 90});  // the sun throws it towards +z
  w.add("outside", {300, 5, 0});
  w.settle();
  w.frame();
  EXPECT_EQ(w.still.cachedCount(), 1u);
  EXPECT_EQ(w.uncached(), 2u);
  w.region = {{300, 0}, 100};
  w.frame();
  EXPECT_EQ(w.still.cachedCount(), 1u) << "another region drops the cache and caches what it holds";
  ASSERT_EQ(w.drawnOf(MeshKind::box).size(), 1u);
  EXPECT_EQ(w.drawnOf(MeshKind::box)[0].position().x, 300.0f);
}

}  // namespace
}  // namespace ww
