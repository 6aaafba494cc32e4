// The "not being saved" line: hidden while the store keeps what it is given,
// shown once it stops (at start or during play), and kept across scene loads.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/EngineBuilders.h"
#include "platform/core/FunctionSceneSource.h"
#include "platform/ui/SaveProblemNotice.h"

using namespace ww;

TEST(SaveProblemNotice, ShowsOnceTheStoreStopsSavingAndStaysAcrossLoads) {
  Engine engine;
  auto scenes = std::make_shared<FunctionSceneSource>();
  scenes->add("Next", [](Engine& e) { EngineBuilders::createDormant(e, "Thing"); });
  engine.addSceneSource(scenes);
  std::optional<std::string> problem;
  SaveProblemNotice& notice = SaveProblemNotice::create(engine, [&] { return problem; }, "Progress is not being saved");
  for (int i = 0; i < 120; ++i) engine.tick(1.0f / 60);
  EXPECT_FALSE(notice.showing());

  problem = "disk full";  // the store fills up during play
  for (int i = 0; i < 61; ++i) engine.tick(1.0f / 60);
  EXPECT_TRUE(notice.showing());
  ASSERT_TRUE(engine.loadSceneNow("Next"));
  engine.tick(1.0f / 60);
  EXPECT_NE(engine.findByName("Thing"), nullptr);
  EXPECT_NE(engine.findByName("SaveProblemNotice"), nullptr);
}
