// Copies of the music object: several in one scene, a copy inside another
// scene's tree, and a kept object that is destroyed. One object and one
// track must remain, and nothing of a copy's scene may outlive that scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "shell/ShellTestGame.h"

using namespace ww;
using ww::test::TestGame;

namespace {

// Copies differ only in their id. They share the tag and both track names, so the tests can tell
// which object stayed but the game sees equals.
std::string musicObject(const std::string& id) {
  return R"j({"id": ")j" + id + R"j(", "tag": "music",
     "components": [{"type": "AudioSource", "loop": true},
                    {"type": "SoundtrackManager", "musicaMenu": "music_menu", "musicaGameplay": "music_gameplay"}]})j";
}

// A holder panel whose child is the scene's music object.
std::string sceneWithMusicInside(const std::string& holder, const std::string& music) {
  return R"j({"objects": [{"id": ")j" + holder + R"j(", "children": [)j" + musicObject(music) + "]}]}";
}

// Cidade has no music object of its own, so one found there must have been carried over from an
// earlier scene. Objects and sounding voices are counted apart, because one object could still
// leave two tracks playing.
class MusicCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override { t.addScene("Cidade", R"j({"objects": [{"id": "street"}]})j"); }

  size_t musicObjects() { return t.engine().findAllWithTag("music").size(); }
  size_t sounding() { return ww::test::silentAudio(t).voiceCount(); }

  TestGame t{ww::test::handedInScenesOnly()};
};

}  // namespace

TEST_F(MusicCopiesTest, SeveralInOneSceneKeepTheFirstWithOneTrack) {
  t.addScene("Menu", R"j({"objects": [)j" + musicObject("first") + "," + musicObject("second") + "," +
                         musicObject("third") + "]}");
  ASSERT_TRUE(t.load("Menu"));
  // Taken before the first frame, while the ids are as loaded, so that the later checks can
  // compare identity and not just the number of objects.
  Ref<GameObject> first(t.object("first"));
  t.frames(1);
  ASSERT_EQ(musicObjects(), 1u);
  EXPECT_EQ(t.engine().findWithTag("music"), first.get());
  // The play log keeps finished and stopped plays too. A single entry shows that the copies never
  // started their track, not even for a moment before they went.
  EXPECT_EQ(ww::test::mainPlays(t), (std::vector<std::string>{"music_menu"}));
  EXPECT_EQ(sounding(), 1u);

  ASSERT_TRUE(t.load("Cidade"));  // and it is the one kept
  t.frames(1);
  ASSERT_EQ(musicObjects(), 1u);
  EXPECT_EQ(t.engine().findWithTag("music"), first.get());
  EXPECT_EQ(ww::test::mainPlays(t), (std::vector<std::string>{"music_menu", "music_gameplay"}));
  EXPECT_EQ(sounding(), 1u);
}

TEST_F(MusicCopiesTest, ACopyInsideAnotherScenesTreeLeavesThatTreeToItsScene) {
  t.addScene("Menu", sceneWithMusicInside("menuHolder", "keptMusic"));
  t.addScene("Main", sceneWithMusicInside("mainHolder", "copyMusic"));
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  ASSERT_TRUE(t.load("Main"));
  t.frames(1);
  // Removing the copy must take only the music object itself. Its parent belongs to the scene and
  // stays.
  EXPECT_NE(t.object("mainHolder"), nullptr);
  EXPECT_EQ(t.object("copyMusic"), nullptr);
  EXPECT_EQ(sounding(), 1u);

  // This load shows what is kept: keptMusic outlives its own scene although it began as a child of
  // menuHolder, while mainHolder must go.
  ASSERT_TRUE(t.load("Cidade"));
  t.frames(1);
  EXPECT_EQ(t.object("mainHolder"), nullptr) << "the copy's panel went with its scene";
  EXPECT_NE(t.object("keptMusic"), nullptr);
  // Three loads give three plays. Main and Cidade share the gameplay track, which is started again
  // and not left running.
  EXPECT_EQ(ww::test::mainPlays(t),
            (std::vector<std::string>{"music_menu", "music_gameplay", "music_gameplay"}));
  EXPECT_EQ(sounding(), 1u);
}

TEST_F(MusicCopiesTest, ADestroyedMusicObjectHearsNoMoreLoads) {
  t.addScene("Menu", R"j({"objects": [)j" + musicObject("music") + "]}");
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  t.engine().destroy(*t.object("music"));
  t.frames(1);
  ASSERT_EQ(musicObjects(), 0u);
  const size_t playsBefore = ww::test::mainPlays(t).size();
  // Any scene load makes a living music object start a track, so an unchanged play count shows
  // that the destroyed one no longer reacts to loads.
  ASSERT_TRUE(t.load("Cidade"));
  t.frames(1);
  EXPECT_EQ(ww::test::mainPlays(t).size(), playsBefore);
  EXPECT_EQ(sounding(), 0u);
}
