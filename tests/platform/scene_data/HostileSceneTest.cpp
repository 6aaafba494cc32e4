// Scene files written to break the loader: wrong kinds where texts belong,
// numbers no field can hold, nesting and expansion without end, and files
// that are not files. Each must fail the load with its place named, never
// take the process down, and leave nothing built.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene_data/JsonSceneSource.h"

using namespace ww;

namespace {

// Gives the broken scenes a component to aim at, with one field for each kind of value they try to
// overfill. The fixture registers it, hands the engine a source of scene texts and collects logged
// errors through a log sink. failureOf() loads one text and returns its error, and
// expectMentions() looks for the expected words in it. Later tests use real files on disk, and a
// load that fails while another scene is being played.
struct Dial : Component {
  int32_t steps = 0;
  int32_t notches = 0;
  float gain = 0;
  Vec3 axis{0.0f};
  std::vector<int32_t> marks;
};

// Called before each test, so the same type is added to the global registry repeatedly. The range
// on notches lets a value fit its integer and still be refused.
void registerDial() {
  TypeRegistry::global()
      .add<Dial>("Dial")
      .field("steps", &Dial::steps)
      .field("notches", &Dial::notches, IntRange{0, 100})
      .field("gain", &Dial::gain)
      .field("axis", &Dial::axis)
      .field("marks", &Dial::marks);
}

std::string repeat(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

class HostileSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerDial();
    // Shared with the engine, so tests can keep adding texts after the source has been handed
    // over.
    source = std::make_shared<JsonSceneSource>();
    engine.addSceneSource(source);
    // The sink catches this fixture, so TearDown has to remove it before the fixture is gone. Each
    // line is copied into a string because a view need not outlive the call.
    log::setSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override { log::setSink(nullptr); }

  // Loads the text as scene "Bad" and returns the error it logged ("" if it loaded).
  std::string failureOf(const std::string& text) {
    // Cleared so that the last error belongs to this load and not an earlier one.
    errors.clear();
    source->addText("Bad", text);
    if (engine.loadSceneNow("Bad")) return "";
    engine.tick(0.016f);
    // This expects an empty engine, so failureOf() cannot be used once a test has loaded a good
    // scene.
    EXPECT_EQ(engine.objectCount(), 0u) << "something of a failed load stayed behind";
    // A failure that logged nothing gets a text of its own, because an empty string would read as
    // a successful load.
    return errors.empty() ? "(no error logged)" : errors.back();
  }

  Engine engine;
  std::shared_ptr<JsonSceneSource> source;
  std::vector<std::string> errors;
};

void expectMentions(const std::string& error, const std::vector<std::string>& mentions, const std::string& scene) {
  // Cut to 200 characters so that a huge scene does not flood the test output.
  ASSERT_FALSE(error.empty()) << "loaded: " << scene.substr(0, 200);
  for (const std::string& m : mentions) EXPECT_NE(error.find(m), std::string::npos) << error;
}

}  // namespace

TEST_F(HostileSceneTest, WrongKindsAndUnholdableNumbersFailWithTheirPlace) {
  struct Case {
    std::string scene;
    std::vector<std::string> mentions;
  };
  // The numbers sit just past different limits. 1e400 is beyond a double, and 1e300 and 1e39 fit a
  // double but not a float. 18446744073709551615 is the largest unsigned 64-bit value, 4294967296
  // is 2^32 and so one more than 32 bits hold, and -9223372036854775809 is one below the lowest
  // signed 64-bit value. The notches value 101 fits its type and breaks just the declared range.
  const Case cases[] = {
      {R"({"objects":[{"id":5}]})", {"Bad: ", "field 'id'", "expected a text"}},
      {R"({"objects":[{"name":[]}]})", {"field 'name'", "expected a text"}},
      {R"({"objects":[{"prefab":{}}]})", {"field 'prefab'", "expected a text"}},
      {R"({"objects":[{"name":"P","children":[{"name":"K","id":true}]}]})", {"P: ", "field 'id'"}},
      {"{\"objects\":[{\"name\":\"X\",\n  \"position\":[1e400,0,0]}]}", {"line 2", "1e400", "out of range"}},
      {R"({"comment": 1e400})", {"1e400"}},
      {R"({"objects":[{"name":"X","position":[1e300,0,0]}]})", {"1e300", "float"}},
      {R"({"objects":[{"name":"X","components":[{"type":"Dial","steps":18446744073709551615}]}]})",
       {"object 'X'", "field 'steps'", "18446744073709551615", "out of range"}},
      {R"({"objects":[{"name":"X","components":[{"type":"Dial","steps":4294967296}]}]})", {"field 'steps'", "32 bits"}},
      {R"({"objects":[{"name":"X","components":[{"type":"Dial","notches":101}]}]})", {"field 'notches'", "0..100"}},
      {R"({"objects":[{"name":"X","components":[{"type":"Dial","axis":[0,1e39,0]}]}]})", {"1e39"}},
      {R"({"objects":[{"name":"X","components":[{"type":"Dial","marks":[1,-9223372036854775809]}]}]})", {"field 'marks'"}},
      {R"({"objects":[{"name":"X","name":"Y"}]})", {"line 1", "\"name\" appears twice"}},
      {R"({"prefabs":{"p":{}},"placements":[{"prefab":"p","at":[[0,0,0,1e39]]}]})", {"1e39"}},
  };
  for (const Case& c : cases) expectMentions(failureOf(c.scene), c.mentions, c.scene);
}

TEST_F(HostileSceneTest, DeepNestingIsRefusedBeforeAnyRecursion) {
  // Each opening has its closing, so the text is well formed and depth is the one thing wrong with
  // it. A reader that called itself once per level could run out of stack here.
  const std::string deepChildren =
      "{\"objects\":[" + repeat("{\"children\":[", 20000) + repeat("]}", 20000) + "]}";
  expectMentions(failureOf(deepChildren), {"nest deeper than"}, "deep children");
  // The same depth inside a single field's value, which the limit on nesting has to cover as well.
  const std::string deepValue = R"({"objects":[{"components":[{"type":"Dial","marks":)" + repeat("[", 20000) +
                                repeat("]", 20000) + "}]}]}";
  expectMentions(failureOf(deepValue), {"nest deeper than"}, "deep value");
}

TEST_F(HostileSceneTest, PrefabsThatMultiplyAreRefusedBeforeBuilding) {
  // p0 holds eight copies of p1, which holds eight of p2, ...: 8^8 objects from a few hundred bytes.
  std::string prefabs;
  // Seven copies with a comma and an eighth without make each list valid JSON. Eight levels give
  // 8^8, or 16777216, objects at the bottom, far over the limit of 500000.
  for (int i = 0; i < 8; ++i)
    prefabs += "\"p" + std::to_string(i) + "\":{\"children\":[" + repeat("{\"prefab\":\"p" + std::to_string(i + 1) + "\"},", 7) +
               "{\"prefab\":\"p" + std::to_string(i + 1) + "\"}]},";
  prefabs += "\"p8\":{}";
  expectMentions(failureOf("{\"prefabs\":{" + prefabs + "},\"objects\":[{\"prefab\":\"p0\"}]}"),
                 {"more than 500000 objects"}, "multiplying prefabs");
  // Prefabs a and b hold each other, so expanding either would never end. No object uses them, yet
  // the load must fail all the same.
  expectMentions(failureOf(R"({"prefabs":{"a":{"children":[{"prefab":"b"}]},"b":{"children":[{"prefab":"a"}]}}})"),
                 {"nest more than"}, "prefabs holding each other");

  // 100000 repeated entries and one more without the comma make 100001, one over the limit.
  const std::string manyPlacements =
      R"({"prefabs":{"p":{}},"placements":[{"prefab":"p","at":[)" + repeat("[0,0,0,0],", 100000) + "[0,0,0,0]]}]}";
  expectMentions(failureOf(manyPlacements), {"more than 100000 placements"}, "many placements");
}

TEST_F(HostileSceneTest, OnlyRegularFilesOfSaneSizeAreRead) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("ww_hostile_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Opening a pipe for reading normally waits for a writer, and none ever comes, so a loader that
  // simply opened it would hang the test.
  ASSERT_EQ(::mkfifo((dir / "Fifo.json").c_str(), 0600), 0);
  // A link to a device that never runs out of bytes. Reading until the end would not stop, so the
  // link's target has to be checked.
  fs::create_symlink("/dev/zero", dir / "Zero.json");
  fs::create_directories(dir / "Folder.json");
  { std::ofstream(dir / "Huge.json") << "{}"; }
  // One byte over the limit, the smallest size that must be refused.
  fs::resize_file(dir / "Huge.json", kMaxSceneFileBytes + 1);  // sparse: costs no disk
  { std::ofstream(dir / "Fine.json") << R"({"objects":[{"name":"Here"}]})"; }
  fs::create_symlink(dir / "Fine.json", dir / "Linked.json");

  auto files = std::make_shared<JsonSceneSource>(dir.string());
  Engine fileEngine;
  fileEngine.addSceneSource(files);
  for (const char* name : {"Fifo", "Zero", "Folder", "Huge"}) {
    errors.clear();
    EXPECT_FALSE(fileEngine.loadSceneNow(name)) << name;
  }
  EXPECT_FALSE(files->has("Fifo"));
  std::string text;
  // Called directly to see the reason for the refusal, which the loads above do not tell apart.
  EXPECT_NE(readSceneFile((dir / "Zero.json").string(), text).error.find("not a regular file"), std::string::npos);
  EXPECT_NE(readSceneFile((dir / "Huge.json").string(), text).error.find("more than"), std::string::npos);
  EXPECT_TRUE(fileEngine.loadSceneNow("Linked"));  // a link to a regular file is fine
  EXPECT_NE(fileEngine.findByName("Here"), nullptr);
  // Removes the links themselves and not what they point to, so /dev/zero is left alone.
  fs::remove_all(dir);
}

TEST_F(HostileSceneTest, AFailedLoadDuringPlayLeavesThePlayerWhereTheyWere) {
  source->addText("Good", R"({"objects":[{"name":"Here"}]})");
  ASSERT_TRUE(engine.loadSceneNow("Good"));
  // One text fails on a wrong kind and the other on a number that cannot be read, so both sorts of
  // failure are tried against a running scene.
  for (const char* bad : {R"({"objects":[{"id":5}]})", R"({"objects":[{"name":"X","position":[1e400,0,0]}]})"}) {
    errors.clear();
    source->addText("Bad", bad);
    auto op = engine.loadSceneAsync("Bad");
    // Stops after 10 ticks, so a load that never finishes fails the check below instead of hanging
    // the test.
    for (int i = 0; i < 10 && !op->isDone(); ++i) engine.tick(0.016f);
    EXPECT_TRUE(op->failed()) << bad;
    // The old scene must still be active and its object still there, so a failed load may not
    // clear the running scene first.
    EXPECT_EQ(engine.activeSceneName(), "Good");
    EXPECT_NE(engine.findByName("Here"), nullptr);
    ASSERT_FALSE(errors.empty()) << bad;
  }
}
