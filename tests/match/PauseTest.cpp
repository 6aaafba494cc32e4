// Pause through the time scale: the delayed pause that a quick resume does
// not cancel, two pending pauses, and the way back to the menu.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/PauseScript.h"

namespace ww::test {
namespace {

class PauseTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    t.addScene("Main", R"({"objects": [{"id": "menu"}]})");
    load(R"({"objects": [{"id": "pause", "components": [{"type": "PauseScript"}]}]})");
    t.frames(1);
  }
  PauseScript& pause() { return component<PauseScript>("pause"); }
  float scale() { return t.engine().time().timeScale(); }
};

TEST_F(PauseTest, ResumingBeforeThePauseLandsDoesNotCancelIt) {
  PauseScript& p = pause();
  p.PausarJogo();
  t.frames(10);
  EXPECT_EQ(scale(), 1.0f);  // the game keeps running meanwhile
  p.DespausarJogo();
  t.frames(10);
  EXPECT_EQ(scale(), 1.0f);
  t.frames(2);  // 0.35 s after the press
  EXPECT_EQ(scale(), 0.0f);
  p.DespausarJogo();
  EXPECT_EQ(scale(), 1.0f);
}

TEST_F(PauseTest, TwoPendingPausesBothEndPaused) {
  PauseScript& p = pause();
  p.PausarJogo();
  t.frames(6);
  p.PausarJogo();
  t.frames(20);
  EXPECT_EQ(scale(), 0.0f);
  p.DespausarJogo();  // the second wait stood still while paused; it lands after its own 0.35 s
  t.frames(5);
  EXPECT_EQ(scale(), 1.0f);
  t.frames(3);
  EXPECT_EQ(scale(), 0.0f);
}

TEST_F(PauseTest, MenuButtonRestoresTheTimeScaleAndLoadsMain) {
  PauseScript& p = pause();
  p.PausarJogo();
  t.seconds(0.5f);
  ASSERT_EQ(scale(), 0.0f);
  p.VoltarParaMenu();
  EXPECT_EQ(scale(), 1.0f);
  t.frames(1);
  EXPECT_EQ(t.engine().activeSceneName(), "Main");
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_NE(t.object("menu"), nullptr);
}

}  // namespace
}  // namespace ww::test
