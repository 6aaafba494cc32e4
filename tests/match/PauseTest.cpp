// Pause through the time scale: a quick resume cancels the delayed pause, a
// pause pressed while one is pending or in force adds none, and the way back
// to the menu.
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

TEST_F(PauseTest, AResumeCancelsThePauseOnItsWay) {
  PauseScript& p = pause();
  p.PausarJogo();
  t.frames(10);
  EXPECT_EQ(scale(), 1.0f);  // the game keeps running meanwhile
  EXPECT_TRUE(p.pausePending());
  p.DespausarJogo();
  t.seconds(1.0f);
  EXPECT_EQ(scale(), 1.0f) << "the cancelled pause never lands";
  p.PausarJogo();  // and a later pause works as usual
  t.frames(22);
  EXPECT_EQ(scale(), 0.0f);
}

TEST_F(PauseTest, APausePressedWhilePendingOrPausedAddsNothing) {
  PauseScript& p = pause();
  p.PausarJogo();
  t.frames(6);
  p.PausarJogo();
  t.frames(20);
  EXPECT_EQ(scale(), 0.0f);
  p.PausarJogo();  // pressed while paused
  p.DespausarJogo();
  t.seconds(1.0f);
  EXPECT_EQ(scale(), 1.0f) << "no second pause lands after the resume";
  EXPECT_FALSE(p.pausePending());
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
