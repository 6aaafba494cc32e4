// The card reveal of a chest display: timings of the cards and the collect
// button, a random pop clip per card, and the fresh start when the display
// is switched off and on in the middle of a reveal.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/LootBoxManager.h"
#include "economy/LootBoxOpener.h"
#include "platform/core/Random.h"

using namespace ww;
using namespace ww::test;

namespace {

// Activates a chest display, steps the engine frame by frame and notes when each card and then the
// collect button first becomes active. The expected schedule is an opening pause of 0.2 s followed
// by steps of 0.15 s, so card i is due at 0.2 + 0.15 * i and the button one step after the last
// card. Each test calls open() first, which loads the scene with the display hidden and collects
// pointers to its objects; switching the display on starts the reveal. One frame is the tolerance
// on the measured times.
constexpr float kFrame = 1.0f / 60.0f;

// Cards, button and chest all start inactive, so nothing is revealed until a test switches the
// chest on. The clip list is pasted in as raw JSON, and zero cards give an empty list.
std::string chestScene(int cards, const std::string& popClips) {
  std::string crds = "[", objects;
  for (int i = 0; i < cards; ++i) {
    const std::string id = "card" + std::to_string(i);
    crds += std::string(i ? ", " : "") + "\"@" + id + "\"";
    objects += R"(, {"id": ")" + id + R"(", "active": false})";
  }
  crds += "]";
  return R"({"objects": [)" + std::string(kSoundObject) + objects +
         R"(, {"id": "collect", "active": false}, {"id": "other"},
         {"id": "chest", "active": false, "components": [{"type": "LootBoxOpener", "btnColetar": "@collect",
           "somAbriu": "chest_open", "somCrdPopUp": )" + popClips + R"(, "crds": )" +
         crds + R"(}]},
         {"id": "boxes", "components": [{"type": "LootBoxManager", "comumChest": "@chest",
           "epicChest": "@other", "legendaryChest": "@other"}]}]})";
}

class LootBoxOpenerTest : public ::testing::Test {
 protected:
  void open(int cards, const std::string& popClips = R"(["card_pop", "click", "coin"])") {
    t.addScene("Chest", chestScene(cards, popClips));
    ASSERT_TRUE(t.load("Chest"));
    t.frames(1);
    cardCount = cards;
    // Lookups by id skip inactive objects: keep them as the components see them.
    boxes = t.find<LootBoxManager>();
    // The chest is reached through the manager, and the button and cards through the opener. The
    // pointers belong to the loaded scene, so they must be collected after the load.
    objects["chest"] = boxes->comumChest.get();
    objects["other"] = boxes->epicChest.get();
    LootBoxOpener* opener = objects["chest"]->getComponent<LootBoxOpener>();
    objects["collect"] = opener->btnColetar.get();
    for (int i = 0; i < cards; ++i) objects["card" + std::to_string(i)] = opener->crds[static_cast<size_t>(i)].get();
    silentAudio(t).clearPlayLog();
  }

  bool shown(const std::string& id) { return objects.at(id)->activeSelf(); }
  GameObject& chest() { return *objects.at("chest"); }
  std::vector<std::string> revealOrder() {
    std::vector<std::string> ids;
    for (int i = 0; i < cardCount; ++i) ids.push_back("card" + std::to_string(i));
    ids.push_back("collect");
    return ids;
  }

  // Seconds after the activation at which each card, then the button, first shows.
  std::map<std::string, float> runAndRecordShowTimes(float forSeconds) {
    std::map<std::string, float> firstShown;
    // Read before the first step, so the call has to follow the activation directly, with no
    // frames in between.
    const double started = t.engine().time().time();
    for (int frame = 0; frame < static_cast<int>(forSeconds * 60); ++frame) {
      t.frames(1);
      for (const std::string& id : revealOrder())
        if (shown(id) && !firstShown.count(id))
          firstShown[id] = static_cast<float>(t.engine().time().time() - started);
    }
    return firstShown;
  }

  void expectShownAt(const std::map<std::string, float>& times, const std::string& id, float expected) {
    ASSERT_TRUE(times.count(id)) << id << " never shown";
    // A wait can end only on a frame, so a card may show up to one frame late but never early. For
    // 0.2 s the accepted window is about 0.1999 to 0.2168; the small margin absorbs float
    // rounding.
    EXPECT_GE(times.at(id), expected - 1e-4f) << id;
    EXPECT_LT(times.at(id), expected + kFrame + 1e-4f) << id;
  }

  TestGame t;
  int cardCount = 0;
  LootBoxManager* boxes = nullptr;
  std::map<std::string, GameObject*> objects;
};

}  // namespace

TEST_F(LootBoxOpenerTest, RevealsCardsOneByOneThenTheCollectButton) {
  open(3);
  // Seeded before the activation because the reveal takes its pop clips from the engine's
  // generator.
  t.engine().random().seed(99);
  chest().setActive(true);
  EXPECT_EQ(playedClips(t), std::vector<std::string>{"chest_open"});  // at once, before any wait

  const auto times = runAndRecordShowTimes(1.0f);
  expectShownAt(times, "card0", 0.2f);
  expectShownAt(times, "card1", 0.35f);
  expectShownAt(times, "card2", 0.5f);
  expectShownAt(times, "collect", 0.65f);

  // Replays the clip choice: one number from 0 to 2 per card, in reveal order, after the opening
  // clip. An extra draw during the reveal would break the match.
  Random mirror(99);
  const std::vector<std::string> clips = {"card_pop", "click", "coin"};
  std::vector<std::string> expected = {"chest_open"};
  for (int i = 0; i < 3; ++i) expected.push_back(clips[static_cast<size_t>(mirror.range(0, 3))]);
  EXPECT_EQ(playedClips(t), expected);
}

TEST_F(LootBoxOpenerTest, WithoutCardsTheButtonShowsAfterTheOpeningPause) {
  open(0);
  chest().setActive(true);
  const auto times = runAndRecordShowTimes(0.5f);
  expectShownAt(times, "collect", 0.2f);
}

TEST_F(LootBoxOpenerTest, WithoutPopClipsTheCardsStillShowSilently) {
  open(2, "[]");
  chest().setActive(true);
  const auto times = runAndRecordShowTimes(1.0f);
  expectShownAt(times, "card1", 0.35f);
  expectShownAt(times, "collect", 0.5f);
  EXPECT_EQ(playedClips(t), std::vector<std::string>{"chest_open"});
}

TEST_F(LootBoxOpenerTest, SwitchingTheDisplayOffAndOnMidRevealStartsOver) {
  open(5);
  boxes->AnimBoxComum();
  // Cards 0 and 1 are due at 0.2 and 0.35 s, card 2 at 0.5 s, so 0.45 s falls between two steps.
  t.seconds(0.45f);  // two cards out
  ASSERT_TRUE(shown("card1"));
  ASSERT_FALSE(shown("card3"));
  silentAudio(t).clearPlayLog();

  boxes->AnimBoxComum();  // off and on again while still showing

  EXPECT_TRUE(shown("chest"));
  EXPECT_FALSE(shown("other"));
  // No frame has run since the restart, so the hiding must happen inside the call itself.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(shown("card" + std::to_string(i))) << i;
  EXPECT_EQ(playedClips(t), std::vector<std::string>{"chest_open"});
  const auto times = runAndRecordShowTimes(1.2f);
  expectShownAt(times, "card0", 0.2f);
  // Also shows that the first reveal has stopped: left running, it would bring card 4 out about
  // 0.35 s after the restart, below the accepted window.
  expectShownAt(times, "card4", 0.8f);
  expectShownAt(times, "collect", 0.95f);
}

TEST_F(LootBoxOpenerTest, DeactivationHidesButtonAndCards) {
  open(3);
  chest().setActive(true);
  // Well past the button's 0.65 s, so the whole reveal is finished before the display is switched
  // off.
  t.seconds(1.0f);
  ASSERT_TRUE(shown("collect"));
  chest().setActive(false);
  for (const std::string& id : revealOrder()) EXPECT_FALSE(shown(id)) << id;
}
