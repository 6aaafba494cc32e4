// Scene data: field binding of every kind, references, prefabs placed in
// compact form, button-style bindings, and failures that name their place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene_data/JsonSceneSource.h"
#include "platform/ui/SpriteIcons.h"

using namespace ww;

namespace {

// Loads JSON scene text into a real engine and checks what comes out: field values, references,
// prefab copies, icon names and the messages of failed loads. Gizmo is the probe component;
// registerTypes gives its fields and operations the names that scene text uses, and has to run
// before a load. The fixture does that in SetUp, hands the engine a source that takes text by
// scene name, and gathers log lines in errors. A test then adds text, loads it by name and looks
// at the resulting objects or at the last line logged.
struct Gizmo : Component {
  int32_t count = 0;
  float speed = 5;
  bool flag = false;
  std::string label;
  Color tint;
  Vec3 offset{0.0f};
  std::vector<int32_t> numbers;
  std::vector<Ref<GameObject>> targets;
  Ref<GameObject> other;
  Ref<Gizmo> peer;
  PrefabRef spawnable;
  std::vector<Binding> onClick;
  // Minus one means that neither operation has run. Receive stores its argument and Poke stores
  // 99, so after Receive(42) and Poke() this one value tells which ran last.
  int received = -1;
  void Receive(int32_t v) { received = v; }
  void Poke() { received = 99; }
};

// Runs in SetUp of each test but writes to the global registry, so Gizmo is registered again by
// later tests in the same process. The strings are the keys scene text must use; a misspelt
// "cuont" is reported as an unknown field. The op names are what a binding such as
// "@b#Gizmo.Poke()" gives after the dot.
void registerTypes() {
  TypeRegistry::global()
      .add<Gizmo>("Gizmo")
      .field("count", &Gizmo::count)
      .field("speed", &Gizmo::speed)
      .field("flag", &Gizmo::flag)
      .field("label", &Gizmo::label)
      .field("tint", &Gizmo::tint)
      .field("offset", &Gizmo::offset)
      .field("numbers", &Gizmo::numbers)
      .field("targets", &Gizmo::targets)
      .field("other", &Gizmo::other)
      .field("peer", &Gizmo::peer)
      .field("spawnable", &Gizmo::spawnable)
      .field("onClick", &Gizmo::onClick)
      .op("Receive", &Gizmo::Receive)
      .op("Poke", &Gizmo::Poke);
}

// The j delimiter is needed because the text itself holds a bracket followed by a quote, as after
// Receive(42), which would end a plain raw string. Alpha refers to "b" and "c" before either is
// declared, and "c" is nested under "b", so a good load depends on forward and nested ids being
// resolved.
const char* kGoodScene = R"j({
  "scene": "Test",
  "prefabs": {
    "crate": {"name": "Crate", "tag": "box", "scale": [2, 2, 2],
              "components": [{"type": "Gizmo", "count": 7, "other": "@lid"}],
              "children": [{"id": "lid", "name": "Lid"}]}
  },
  "objects": [
    {"id": "a", "name": "Alpha", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Gizmo", "count": 3, "speed": 2, "flag": true, "label": "olá\u200b!",
                     "tint": "#FF000080", "offset": [1, 0, -1], "numbers": [1, 2, 3],
                     "targets": ["@b", "@c"], "other": "@b", "peer": "@b#Gizmo", "spawnable": "@crate",
                     "onClick": ["@b#Gizmo.Receive(42)", "@b#Gizmo.Poke()"]}]},
    {"id": "b", "name": "Beta", "active": false, "components": [{"type": "Gizmo"}],
     "children": [{"id": "c", "name": "Gamma"}]},
    {"prefab": "crate", "id": "placed", "position": [5, 0, 5], "set": {"Gizmo": {"count": 11}}}
  ],
  "placements": [{"prefab": "crate", "at": [[10, 0, 0, 90], [20, 0, 0, 180, 0.5]]}]
})j";

class SceneDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerTypes();
    // The fixture keeps its own pointer so that a test can still add text after the engine has
    // been given the source.
    source = std::make_shared<JsonSceneSource>();
    engine.addSceneSource(source);
    // The level is ignored, so errors.back() is the last line logged whatever its level.
    log::setSink([this](LogLevel, std::string_view line) { errors.emplace_back(line); });
  }
  // The sink captures the fixture, and errors is the first of its members to be destroyed.
  // Removing the sink here keeps a later log line from reaching a dead vector.
  void TearDown() override { log::setSink(nullptr); }

  Engine engine;
  std::shared_ptr<JsonSceneSource> source;
  std::vector<std::string> errors;
};

}  // namespace

TEST_F(SceneDataTest, BindsEveryFieldKind) {
  source->addText("Test", kGoodScene);
  ASSERT_TRUE(engine.loadSceneNow("Test")) << (errors.empty() ? "" : errors.back());
  GameObject* a = engine.findByName("Alpha");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag(), "Player");
  EXPECT_EQ(a->transform().position(), Vec3(1, 2, 3));
  EXPECT_EQ(a->transform().yaw(), 90.0f);
  Gizmo& g = *a->getComponent<Gizmo>();
  EXPECT_EQ(g.count, 3);
  EXPECT_EQ(g.speed, 2.0f);
  EXPECT_TRUE(g.flag);
  EXPECT_EQ(g.label, "ol\xC3\xA1\xE2\x80\x8B!");
  // The hex digits are read as red, green, blue, alpha: FF gives 255 / 255 = 1 and 80 gives 128 /
  // 255, about 0.502.
  EXPECT_EQ(g.tint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(g.offset, Vec3(1, 0, -1));
  EXPECT_EQ(g.numbers, (std::vector<int32_t>{1, 2, 3}));
  ASSERT_EQ(g.targets.size(), 2u);
  EXPECT_EQ(g.targets[1]->name(), "Gamma");
  EXPECT_EQ(g.other->name(), "Beta");  // an inactive object is still referenced
  // "@b#Gizmo" yields the component on Beta itself, not a copy, hence the pointer comparison.
  EXPECT_EQ(g.peer.get(), g.other->getComponent<Gizmo>());
  ASSERT_TRUE(g.spawnable);

  ASSERT_EQ(g.onClick.size(), 2u);
  // Firing acts on Beta's Gizmo, which peer also points to. Each result is checked before the next
  // binding fires, because Poke overwrites the 42.
  EXPECT_TRUE(g.onClick[0].fire());
  EXPECT_EQ(g.peer->received, 42);
  EXPECT_TRUE(g.onClick[1].fire());
  EXPECT_EQ(g.peer->received, 99);
}

TEST_F(SceneDataTest, PrefabsPlacedInCompactFormAndSpawnedLater) {
  source->addText("Test", kGoodScene);
  ASSERT_TRUE(engine.loadSceneNow("Test"));
  std::vector<GameObject*> crates = engine.findAllWithTag("box");
  ASSERT_EQ(crates.size(), 3u);  // one placed by id, two by placements
  // The indexes rely on the order of the search result: the crate listed under "objects" first,
  // then the two "at" rows in their own order.
  GameObject* placed = crates[0];
  EXPECT_EQ(placed->getComponent<Gizmo>()->count, 11);  // "set" overrides the prefab's value
  EXPECT_EQ(placed->getComponent<Gizmo>()->other.get(), placed->findChild("Lid"));  // ids are per copy
  // An "at" row holds x, y and z, then yaw, then an optional scale factor, so [10, 0, 0, 90] gives
  // this position and the yaw checked next.
  EXPECT_EQ(crates[1]->transform().position(), Vec3(10, 0, 0));
  EXPECT_EQ(crates[1]->transform().yaw(), 90.0f);
  EXPECT_EQ(crates[2]->transform().localScale(), Vec3(1));  // 2 x 0.5
  EXPECT_NE(crates[1]->getComponent<Gizmo>()->other.get(), crates[2]->getComponent<Gizmo>()->other.get());

  Gizmo& g = *engine.findByName("Alpha")->getComponent<Gizmo>();
  // Spawns from the prefab reference loaded into Alpha. The count must be the prefab's own 7; an
  // 11 would mean that the "set" of the placed copy had changed the shared prefab.
  GameObject* spawned = engine.instantiate(*g.spawnable, Vec3(0, 0.5f, 0));
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->getComponent<Gizmo>()->count, 7);
  EXPECT_EQ(spawned->getComponent<Gizmo>()->other.get(), spawned->findChild("Lid"));
}

// Each row holds one piece of bad data and the fragments its message must contain, usually what is
// wrong plus the way to it. A nested object is named by its path, as in 'P/Kid'.
TEST_F(SceneDataTest, BadDataFailsWithItsPlaceNamedAndLeavesNothing) {
  struct Case {
    const char* scene;
    // The fragments are searched for separately, so the wording around them may change without
    // breaking a case.
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {R"j({"objects": [{"name": "X", )j", {"Bad: ", "not valid JSON"}},
      {R"j({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})j", {"object 'X'", "'Nope'", "unknown component type"}},
      {R"j({"objects": [{"name": "X", "components": [{"type": "Gizmo", "cuont": 1}]}]})j", {"object 'X'", "field 'cuont'", "unknown field"}},
      {R"j({"objects": [{"name": "X", "components": [{"type": "Gizmo", "count": "three"}]}]})j", {"object 'X'", "field 'count'", "expected an integer"}},
      {R"j({"objects": [{"name": "X", "components": [{"type": "Gizmo", "count": 1.5}]}]})j", {"field 'count'", "integer"}},
      {R"j({"objects": [{"name": "X", "components": [{"type": "Gizmo", "other": "@ghost"}]}]})j", {"object 'X'", "field 'other'", "dangling reference '@ghost'"}},
      {R"j({"objects": [{"id": "x", "name": "X", "components": [{"type": "Gizmo", "onClick": ["@x#Gizmo.Fly()"]}]}]})j", {"field 'onClick'", "no operation 'Fly'"}},
      {R"j({"objects": [{"id": "x", "name": "X", "components": [{"type": "Gizmo", "onClick": ["@x#Gizmo.Poke(1)"]}]}]})j", {"field 'onClick'", "takes no argument"}},
      {R"j({"objects": [{"name": "P", "children": [{"name": "Kid", "components": [{"type": "Gizmo", "tint": [1, "x", 0]}]}]}]})j", {"object 'P/Kid'", "field 'tint'"}},
      {R"j({"prefabs": {"p": {"components": [{"type": "Gizmo", "speed": true}]}}, "objects": []})j", {"prefab p", "field 'speed'"}},
      {R"j({"placements": [{"prefab": "missing", "at": [[0, 0, 0, 0]]}]})j", {"no prefab named 'missing'"}},
      {R"j({"icons": ["coin"], "objects": []})j", {"'icons' must be an object"}},
      {R"j({"icons": {"icon/coin": 3}, "objects": []})j", {"icons", "sprite 'icon/coin'", "must be a name"}},
  };
  for (const Case& c : cases) {
    // Without this, a line left from the previous case could satisfy the checks below.
    errors.clear();
    // The name "Bad" is reused, so the loop relies on the newest text under a name being the one
    // that is loaded.
    source->addText("Bad", c.scene);
    EXPECT_FALSE(engine.loadSceneNow("Bad")) << c.scene;
    ASSERT_FALSE(errors.empty()) << c.scene;
    for (const std::string& m : c.mentions) EXPECT_NE(errors.back().find(m), std::string::npos) << errors.back();
    // The count is taken after a frame has run, so it shows what the engine settles to after the
    // failure.
    engine.tick(0.016f);
    EXPECT_EQ(engine.objectCount(), 0u) << c.scene;  // nothing half-loaded
  }
}

TEST_F(SceneDataTest, EachScenesIconTableNamesWhatItsSpritesDraw) {
  SpriteIcons icons;
  // Set before the first load, because loading a scene is what fills the icon table.
  engine.setService<SpriteIcons>(&icons);
  source->addText("Menu", R"j({"icons": {"icon/coin": "coin", "perk/speed": "bolt"}, "objects": []})j");
  source->addText("Map", R"j({"icons": {"perk/speed": "clock"}, "objects": []})j");
  ASSERT_TRUE(engine.loadSceneNow("Menu"));
  ASSERT_NE(icons.iconOf("icon/coin"), nullptr);
  EXPECT_EQ(*icons.iconOf("icon/coin"), "coin");
  // Lookup goes by the sprite name on the left of the table; "coin" appears only as a value.
  EXPECT_EQ(icons.iconOf("coin"), nullptr);  // only what a scene names
  ASSERT_TRUE(engine.loadSceneNow("Map"));
  EXPECT_EQ(*icons.iconOf("perk/speed"), "clock");  // a later scene renames
  EXPECT_EQ(*icons.iconOf("icon/coin"), "coin");    // and keeps the rest
}

TEST_F(SceneDataTest, FailedLoadKeepsTheCurrentScene) {
  source->addText("Test", kGoodScene);
  source->addText("Bad", R"j({"objects": [{"name": "Y", "components": [{"type": "Gizmo", "peer": "@nobody#Gizmo"}]}]})j");
  ASSERT_TRUE(engine.loadSceneNow("Test"));
  const size_t before = engine.objectCount();
  auto op = engine.loadSceneAsync("Bad");
  // The limit of 10 ticks lets the test end even if the load never reports that it is done.
  for (int i = 0; i < 10 && !op->isDone(); ++i) engine.tick(0.016f);
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(engine.activeSceneName(), "Test");
  EXPECT_EQ(engine.objectCount(), before);
}

TEST_F(SceneDataTest, SceneFilesAreFoundByNameOnly) {
  // WW_SOURCE_DIR has to be a string literal, since it is joined to the path by literal
  // concatenation. This source is asked directly and is not added to the engine.
  JsonSceneSource files(WW_SOURCE_DIR "/tests/platform/scene_data");
  EXPECT_FALSE(files.has("../scene_data/Nothing"));
  EXPECT_FALSE(files.has("Missing"));
}
