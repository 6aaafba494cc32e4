// The game-services object: kept single across scene loads with one client
// start-up per run, posts and unlocks reaching the client, the screen
// buttons, and the class-wide calls with no client or no sign-in.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "services/PlayGamesScript.h"
#include "services/ShowPlayStuff.h"
#include "services/ServicesTestGame.h"

using namespace ww;

namespace {

// Every load of this scene brings its own object tagged "google", which is how the tests count the
// copies. The two buttons reach the services through ShowPlayStuff, not through the tagged object,
// so they do not depend on which copy survived.
const char* kMenu = R"j({"objects": [
  {"id": "google", "name": "GameServices", "tag": "google", "components": [{"type": "PlayGamesScript"}]},
  {"id": "screens", "components": [{"type": "ShowPlayStuff"}]},
  {"id": "trophies", "components": [{"type": "Button", "onClick": ["@screens#ShowPlayStuff.MostrarConquistas()"]}]},
  {"id": "board", "components": [{"type": "Button", "onClick": ["@screens#ShowPlayStuff.MostrarLeaderBoards()"]}]}
]})j";

// Both copies arrive in the same load, so neither is left over from an earlier scene; only their
// order tells them apart.
const char* kTwoInOneScene = R"j({"objects": [
  {"id": "first", "tag": "google", "components": [{"type": "PlayGamesScript"}]},
  {"id": "second", "tag": "google", "components": [{"type": "PlayGamesScript"}]}
]})j";

// As a function it reads the setting when a test runs. A namespace-scope copy would depend on the
// order in which source files initialise their statics, which C++ leaves open.
const std::string& board() { return GameServicesSettings::leaderboard_highest_city_dfestruction; }

class PlayGamesScriptTest : public test::ServicesTest {};

}  // namespace

TEST_F(PlayGamesScriptTest, StartsTheClientAndSignsInBeforeTheFirstFrame) {
  load("Menu", kMenu);
  // Loading alone does not sign in; that happens within the first frame that is run.
  EXPECT_FALSE(client.isSignedIn());
  t.frames(1);
  EXPECT_EQ(client.initialiseCount(), 1);
  EXPECT_TRUE(client.isActive());
  EXPECT_TRUE(client.isSignedIn());
}

TEST_F(PlayGamesScriptTest, ASecondSceneWithTheObjectLeavesTheFirstOneAndStartsNothingAgain) {
  load("Menu", kMenu);
  t.frames(1);
  // Taken before the other loads, so the comparison at the end shows that the very first object
  // survived, not merely that one object is left.
  Ref<GameObject> kept(t.engine().findWithTag("google"));
  load("Map", kMenu);
  t.frames(2);
  load("Menu", kMenu);
  t.frames(2);

  const std::vector<GameObject*> tagged = t.engine().findAllWithTag("google");
  ASSERT_EQ(tagged.size(), 1u);
  EXPECT_EQ(kept.get(), tagged.front());
  // Three loads brought three copies, yet the client was started once. The log is checked as well,
  // since a repeated start could be turned down with no more than a message.
  EXPECT_EQ(client.initialiseCount(), 1);
  EXPECT_FALSE(logMentions("already initialised"));
  EXPECT_FALSE(logMentions("before initialise"));
}

// Two copies in one scene: the first one stays, so the run keeps its services.
TEST_F(PlayGamesScriptTest, TwoCopiesInOneSceneKeepTheFirst) {
  load("Menu", kTwoInOneScene);
  // Looked up before any frame runs, while both copies are still in the scene.
  Ref<GameObject> first(t.object("first"));
  t.frames(2);
  const std::vector<GameObject*> tagged = t.engine().findAllWithTag("google");
  ASSERT_EQ(tagged.size(), 1u);
  EXPECT_EQ(tagged.front(), first.get());
  EXPECT_TRUE(client.isSignedIn());
  EXPECT_FALSE(logMentions("already initialised"));
}

TEST_F(PlayGamesScriptTest, PostsAndUnlocksReachTheClient) {
  load("Menu", kMenu);
  t.frames(1);
  PlayGamesScript::AddLeaderboard(board(), 87);
  // A score of zero is posted like any other, and the client keeps the posts in the order they
  // were made.
  PlayGamesScript::AddLeaderboard(board(), 0);
  PlayGamesScript::LiberarConquista(GameServicesSettings::achievement_level_ten);

  EXPECT_EQ(client.postedScores(board()), (std::vector<int64_t>{87, 0}));
  const auto unlocked = client.achievement(GameServicesSettings::achievement_level_ten);
  ASSERT_TRUE(unlocked.has_value());
  EXPECT_TRUE(unlocked->unlocked);
  EXPECT_EQ(unlocked->percent, 100.0);
}

TEST_F(PlayGamesScriptTest, TheScreenButtonsOpenTheClientsPanels) {
  load("Menu", kMenu);
  t.frames(1);
  ASSERT_TRUE(t.object("trophies")->getComponent<Button>()->click());
  EXPECT_EQ(client.openPanel(), GameServicesPanel::Achievements);
  // The first panel is still open here; asking for the leaderboard replaces it.
  ASSERT_TRUE(t.object("board")->getComponent<Button>()->click());
  EXPECT_EQ(client.openPanel(), GameServicesPanel::Leaderboard);
}

TEST_F(PlayGamesScriptTest, ARefusedSignInLeavesEveryCallWithoutEffect) {
  // Set before the load, because the first frame already tries to sign in.
  client.setSignInRefused(true);
  load("Menu", kMenu);
  t.frames(1);
  PlayGamesScript::AddLeaderboard(board(), 50);
  PlayGamesScript::LiberarConquista(GameServicesSettings::achievement_first_city_destroyed);
  PlayGamesScript::MostrarLeaderBoard();

  // The client did start, so it is the missing sign-in alone that stops the post, the unlock and
  // the panel.
  EXPECT_TRUE(client.isInitialised());
  EXPECT_FALSE(client.isSignedIn());
  EXPECT_TRUE(client.postedScores(board()).empty());
  EXPECT_TRUE(client.achievements().empty());
  EXPECT_EQ(client.openPanel(), GameServicesPanel::None);
}

TEST_F(PlayGamesScriptTest, ClassWideCallsAreSafeWithoutAClient) {
  // The service is taken from the engine before the scene loads. The fixture's own client still
  // exists, so the test can check at the end that nothing reached it.
  t.engine().setService<GameServices>(nullptr);
  load("Menu", kMenu);
  t.frames(1);
  PlayGamesScript::AddLeaderboard(board(), 87);
  PlayGamesScript::LiberarConquista("any");
  PlayGamesScript::MostrarConquistas();
  PlayGamesScript::MostrarLeaderBoard();
  EXPECT_FALSE(client.isInitialised());
  EXPECT_TRUE(client.postedScores(board()).empty());
}

// A plain TEST, because the services fixture would bring a game and its engine along. There is
// nothing to compare afterwards: the test passes when all four calls return.
TEST(PlayGamesScriptWithoutGame, ClassWideCallsAreSafeWithoutAnEngine) {
  ASSERT_EQ(Engine::current(), nullptr);
  PlayGamesScript::AddLeaderboard(GameServicesSettings::leaderboard_highest_city_dfestruction, 87);
  PlayGamesScript::LiberarConquista("any");
  PlayGamesScript::MostrarConquistas();
  PlayGamesScript::MostrarLeaderBoard();
}
