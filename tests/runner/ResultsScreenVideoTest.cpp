// The watch-video button of the shipped maps' results screens: dead on the
// frame the screen opens while no video is loaded, alive once one is.
#include <gtest/gtest.h>

#include <string>

#include "match/GameManagerScript.h"
#include "match/PontuacaoScript.h"
#include "platform/ui/Button.h"
#include "support/TestGame.h"

namespace ww {
namespace {

class ResultsScreenVideoTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ResultsScreenVideoTest, TheButtonWaitsForALoadedVideo) {
  test::TestGame t;
  t.game().ads().setFailAllLoads(true);
  ASSERT_TRUE(t.load(GetParam()));
  t.frames(1);
  if (GameManagerScript* timed = t.find<GameManagerScript>()) timed->DarGameOver();
  else t.find<PontuacaoScript>()->DarGameOver();
  GameObject* button = t.object("botaoVideo");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeInHierarchy());
  EXPECT_FALSE(button->getComponent<Button>()->interactable()) << "on the frame the results open";
  t.seconds(3);
  EXPECT_FALSE(button->getComponent<Button>()->interactable()) << "every load failed";

  t.game().ads().setFailAllLoads(false);
  t.seconds(3);  // the next retry loads
  EXPECT_TRUE(button->getComponent<Button>()->interactable());
}

INSTANTIATE_TEST_SUITE_P(Maps, ResultsScreenVideoTest, ::testing::Values("City", "FreeMode1"));

}  // namespace
}  // namespace ww
