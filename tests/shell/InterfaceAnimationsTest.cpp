// The interface animations on the real tween system: the grow and slide of
// TweenerAnimation, the staggered growth of a list's children and the
// self-closing pop-up's open, wait, close cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenSystem.h"
#include "shell/ShellTestGame.h"

using namespace ww;
using ww::test::TestGame;

namespace {

// Each test loads its scene under the one name "Ui" and then steps game time by hand, at 60 frames
// a second, so a moment inside an animation can be checked by its exact time.
class AnimationTest : public ::testing::Test {
 protected:
  // Takes the inside of the scene's object array, one or more JSON objects separated by commas.
  // The id must name an active object of that scene, because the looked-up pointer is dereferenced
  // at once.
  GameObject& load(const std::string& objects, const char* id) {
    t.addScene("Ui", R"j({"objects": [)j" + objects + "]}");
    EXPECT_TRUE(t.load("Ui"));
    return *t.object(id);
  }
  // One axis stands for all three, as every scale set or expected in these tests is uniform.
  float scaleOf(const GameObject& o) const { return o.transform().localScale().x; }

  TestGame t{ww::test::handedInScenesOnly()};
};

// Rounds to thousandths so that the end of a slide can be compared exactly: 3.9996 becomes 3999.6,
// then 4000, then 4.
Vec3 round3(Vec3 v) { return glm::round(v * 1000.0f) / 1000.0f; }

}  // namespace

TEST_F(AnimationTest, GrowAndSlideFollowTheirFlags) {
  struct Case {
    bool move, grow;
  };
  // All four flag pairs run, each on a newly loaded card. A flag that is off must leave the
  // scene's own position or scale alone even though both end positions are given.
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    const std::string flags = std::string(R"j("MoveAnimation": )j") + (c.move ? "true" : "false") +
                              R"j(, "growAnimation": )j" + (c.grow ? "true" : "false");
    GameObject& card = load(R"j({"id": "card", "position": [1, 2, 3], "scale": [2, 2, 2],
        "components": [{"type": "TweenerAnimation", "posicaoInicial": [0, -5, 0], "posicaoFinal": [4, 0, 0], )j" +
                                flags + "}]}",
                            "card");
    const std::string label = flags;
    // No frame is stepped between the load and these checks, so the start pose must already be in
    // place. With both flags off no tween may exist at all.
    EXPECT_EQ(card.transform().position(), c.move ? Vec3(0, -5, 0) : Vec3(1, 2, 3)) << label;
    EXPECT_EQ(card.transform().localScale(), c.grow ? Vec3(0) : Vec3(2)) << label;
    EXPECT_EQ(tween::isTweening(card), c.move || c.grow) << label;

    // With a 0.05 s delay and 0.3 s of growth, 0.2 s is the halfway point, so the scale must lie
    // strictly between 0 and 1.
    t.seconds(0.2f);
    if (c.grow) {
      EXPECT_GT(scaleOf(card), 0.0f) << label;
      EXPECT_LT(scaleOf(card), 1.0f) << label;
    }
    // Now at 0.5 s, past the end at 0.35 s. The growth ends at 1, not at the scene's scale of 2.
    t.seconds(0.3f);
    EXPECT_EQ(round3(card.transform().position()), c.move ? Vec3(4, 0, 0) : Vec3(1, 2, 3)) << label;
    EXPECT_EQ(card.transform().localScale(), c.grow ? Vec3(1) : Vec3(2)) << label;
    EXPECT_FALSE(tween::isTweening(card)) << label;
  }
}

TEST_F(AnimationTest, CustomKindFollowsTheDrawnCurve) {
  // Reaches full size halfway through, where the default ease is at half.
  GameObject& card = load(R"j({"id": "card", "components": [{"type": "TweenerAnimation",
      "tipoAnim": "animationCurve", "animCurve": [[0, 0], [0.5, 1], [1, 1]]}]},
    {"id": "plain", "components": [{"type": "TweenerAnimation"}]})j",
                          "card");
  GameObject& plain = *t.object("plain");
  t.frames(12);  // 0.05 s delay, then half of 0.3 s
  // Both cards are at half of their time here. The drawn curve gives 1 at 0.5, while the default
  // ease gives 0.5, so a curve that was ignored would show up as a half-sized card.
  EXPECT_NEAR(scaleOf(card), 1.0f, 0.05f);
  EXPECT_NEAR(scaleOf(plain), 0.5f, 0.05f);
}

TEST_F(AnimationTest, ListWithoutChildrenDoesNothing) {
  GameObject& list = load(R"j({"id": "list", "scale": [2, 2, 2], "components": [{"type": "LeanTweanerListAnimator"}]})j", "list");
  t.seconds(0.5f);
  EXPECT_EQ(list.transform().localScale(), Vec3(2));
  // An empty list must not start a tween on itself either, which its untouched scale of 2 alone
  // would not prove.
  EXPECT_EQ(t.engine().system<TweenSystem>()->tweener().activeCount(), 0u);
}

TEST_F(AnimationTest, ListReactivatedMidGrowthRestartsEveryChildWithTheStaggeredDelays) {
  GameObject& list = load(R"j({"id": "list", "components": [{"type": "LeanTweanerListAnimator"}],
      "children": [{"id": "c0"}, {"id": "c1"}, {"id": "c2"}]})j",
                          "list");
  std::vector<GameObject*> cards{t.object("c0"), t.object("c1"), t.object("c2")};
  t.seconds(0.25f);  // every child part-grown
  for (GameObject* card : cards) ASSERT_GT(scaleOf(*card), 0.0f);

  // No frame runs between the two calls. Growth left over from the first activation would make c1
  // and c2 larger than 0 before their new delays are over, and the checks below would fail.
  list.setActive(false);
  list.setActive(true);
  for (GameObject* card : cards) EXPECT_EQ(card->transform().localScale(), Vec3(0));
  // Child i starts 0.05 + 0.05 i s after the activation.
  t.frames(4);  // 0.067 s
  EXPECT_GT(scaleOf(*cards[0]), 0.0f);
  EXPECT_EQ(scaleOf(*cards[1]), 0.0f);
  EXPECT_EQ(scaleOf(*cards[2]), 0.0f);
  t.frames(3);  // 0.117 s
  EXPECT_GT(scaleOf(*cards[1]), 0.0f);
  EXPECT_EQ(scaleOf(*cards[2]), 0.0f);
  t.frames(3);  // 0.167 s
  EXPECT_GT(scaleOf(*cards[2]), 0.0f);
  // Equal growth begun 0.05 s apart leaves the children in size order, the first the largest.
  EXPECT_LT(scaleOf(*cards[2]), scaleOf(*cards[1]));
  EXPECT_LT(scaleOf(*cards[1]), scaleOf(*cards[0]));
  t.seconds(0.35f);  // the last one ends at 0.45 s
  for (GameObject* card : cards) EXPECT_EQ(card->transform().localScale(), Vec3(1));
}

TEST_F(AnimationTest, PopUpOpensWaitsClosesAndGoesInactiveOnEveryActivation) {
  GameObject& popUp = load(R"j({"id": "pop", "components": [{"type": "LeanTweanerPopUp"}]})j", "pop");
  // The second round starts from the reactivation at the end of the first and must keep the same
  // times, so nothing may carry over from one cycle to the next.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(popUp.transform().localScale(), Vec3(0)) << round;
    t.seconds(0.35f);
    EXPECT_EQ(popUp.transform().localScale(), Vec3(1)) << round;
    // Checks on both sides of the 3 s mark: still open with no tween at 2.95 s, closing but still
    // active at 3.05 s. The object may go inactive only once it has shrunk.
    t.seconds(2.6f);  // 2.95 s
    EXPECT_TRUE(popUp.activeSelf()) << round;
    EXPECT_FALSE(tween::isTweening(popUp)) << round;
    t.seconds(0.1f);  // 3.05 s: the closing has begun
    EXPECT_TRUE(tween::isTweening(popUp)) << round;
    EXPECT_TRUE(popUp.activeSelf()) << round;
    t.seconds(0.35f);  // 3.4 s
    EXPECT_FALSE(popUp.activeSelf()) << round;
    EXPECT_EQ(popUp.transform().localScale(), Vec3(0)) << round;
    t.seconds(1.0f);
    popUp.setActive(true);
  }
}

TEST_F(AnimationTest, PopUpOpenedAgainWhileClosingStaysOpenForItsOwnCycle) {
  GameObject& popUp = load(R"j({"id": "pop", "components": [{"type": "LeanTweanerPopUp"}]})j", "pop");
  t.seconds(3.2f);  // closing
  ASSERT_TRUE(tween::isTweening(popUp));
  popUp.setActive(false);
  popUp.setActive(true);
  // The first closing would have ended by now. If its last step still ran, it would switch the
  // reopened pop-up off, or leave it at scale 0.
  t.seconds(0.5f);  // the old closing motion has ended meanwhile
  EXPECT_TRUE(popUp.activeSelf());
  EXPECT_EQ(popUp.transform().localScale(), Vec3(1));
  t.seconds(2.95f);  // 3.45 s after the new activation
  EXPECT_FALSE(popUp.activeSelf());
}
