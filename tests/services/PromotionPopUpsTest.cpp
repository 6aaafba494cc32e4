// The two promotion pop-ups: when the cross-promotion interstitial opens and
// retires by its saved counters, which link each one follows per platform,
// and the other-app promotion that stays until its link is followed.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "player_data/SavedKeys.h"
#include "services/InterCustomAd.h"
#include "services/OtherAppPromo.h"
#include "services/ServicesTestGame.h"

using namespace ww;

namespace {

// The pop-up is not marked inactive, so finding it hidden after a start shows that the script
// closed it. The iOS link is a bare number, which the script turns into a store address.
const char* kInterScene = R"j({"objects": [
  {"id": "promo", "components": [{"type": "InterCustomAd", "popUpAd": "@popup",
                                  "linkAndroid": "market://details?id=com.example.other", "linkIOS": "123456"}]},
  {"id": "popup"},
  {"id": "close", "components": [{"type": "Button", "onClick": ["@promo#InterCustomAd.FecharAd()"]}]},
  {"id": "follow", "components": [{"type": "Button", "onClick": ["@promo#InterCustomAd.ClickAd()"]}]}
]})j";

const char* kInterWithoutPopUp = R"j({"objects": [
  {"id": "promo", "components": [{"type": "InterCustomAd", "linkAndroid": "https://promo.example/other"}]}
]})j";

// Here the pop-up starts inactive, so seeing it up shows that the script opened it. Both links are
// complete and are opened as they stand.
const char* kOtherAppScene = R"j({"objects": [
  {"id": "promo", "components": [{"type": "OtherAppPromo", "popUpAd": "@popup",
                                  "linkAndroid": "market://details?id=com.example.puzzle",
                                  "linkIOS": "https://store.example/puzzle"}]},
  {"id": "popup", "active": false},
  {"id": "follow", "components": [{"type": "Button", "onClick": ["@promo#OtherAppPromo.ClickAd()"]}]}
]})j";

class PromotionPopUpsTest : public test::ServicesTest {
 protected:
  // Loads the scene and runs its first frame; whether the pop-up is up then.
  template <class Promo>
  bool startScene(const char* json) {
    load("Promo", json);
    // The script decides during its first frame, so the pop-up's state means nothing before this.
    t.frames(1);
    promoPopUp = t.find<Promo>()->popUpAd;
    return promoPopUp && promoPopUp->activeSelf();
  }
  bool startInter() { return startScene<InterCustomAd>(kInterScene); }
  bool startOtherApp() { return startScene<OtherAppPromo>(kOtherAppScene); }
  void press(const char* button) { ASSERT_TRUE(t.object(button)->getComponent<Button>()->click()); }

  // The pop-up of the latest start; each startScene call replaces it, so check it before starting
  // again.
  Ref<GameObject> promoPopUp;
};

}  // namespace

TEST_F(PromotionPopUpsTest, InterOpensByItsSavedCountersAndCountsEveryStart) {
  struct Case {
    int32_t starts, dismissed;
    bool opens;
  };
  // The pop-up opens with at least 5 earlier starts and fewer than 5 dismissals. 4 starts are one
  // too few, 40 starts with 4 dismissals still open it, and 5 dismissals keep it shut however many
  // starts there were.
  const Case cases[] = {
      {0, 0, false}, {4, 0, false}, {5, 0, true}, {40, 4, true}, {5, 5, false}, {100, 7, false},
  };
  for (const Case& c : cases) {
    saved::promoStarts.set(c.starts);
    saved::promoDismissed.set(c.dismissed);
    EXPECT_EQ(startInter(), c.opens) << "starts " << c.starts << ", dismissed " << c.dismissed;
    // A start is counted whether or not the pop-up opened.
    EXPECT_EQ(saved::promoStarts.get(), c.starts + 1);
    EXPECT_EQ(saved::promoDismissed.get(), c.dismissed);
  }
}

// The decision uses the count from before this start is added: the fifth start sees 4, stays
// hidden and saves 5; the sixth sees 5 and opens.
TEST_F(PromotionPopUpsTest, InterStaysHiddenAtTheFifthStartAndOpensAtTheSixth) {
  saved::promoStarts.set(4);
  EXPECT_FALSE(startInter());
  EXPECT_EQ(saved::promoStarts.get(), 5);
  EXPECT_TRUE(startInter());
  EXPECT_EQ(saved::promoStarts.get(), 6);
}

TEST_F(PromotionPopUpsTest, ClosingTheInterFiveTimesRetiresIt) {
  saved::promoStarts.set(5);
  for (int32_t closed = 1; closed <= 5; ++closed) {
    ASSERT_TRUE(startInter()) << "before close " << closed;
    press("close");
    EXPECT_FALSE(promoPopUp->activeSelf());
    EXPECT_EQ(saved::promoDismissed.get(), closed);
  }
  // The starts have grown from 5 to 10 by now, so only the five dismissals hold the pop-up back.
  EXPECT_FALSE(startInter());
  EXPECT_FALSE(startInter());
}

TEST_F(PromotionPopUpsTest, FollowingTheInterLinkOnceRetiresItAndLeavesItOpen) {
  saved::promoStarts.set(9);
  ASSERT_TRUE(startInter());
  press("follow");
  EXPECT_TRUE(promoPopUp->activeSelf());
  // Following the link writes the dismissal limit at once, 0 to 5, so the check that ends the
  // pop-up after five closes ends it here too.
  EXPECT_EQ(saved::promoDismissed.get(), 5);
  EXPECT_EQ(links->opened(), (std::vector<std::string>{"market://details?id=com.example.other"}));
  EXPECT_FALSE(startInter());
}

TEST_F(PromotionPopUpsTest, EachPopUpFollowsTheLinkOfThePlatform) {
  struct Case {
    PlatformKind platform;
    std::string inter, otherApp;
  };
  // Any platform but iOS takes the Android link. On iOS the number 123456 ends up behind the
  // store's "id", while the other promotion's link is used unchanged.
  const Case cases[] = {
      {PlatformKind::Android, "market://details?id=com.example.other", "market://details?id=com.example.puzzle"},
      {PlatformKind::IOS, "https://apps.apple.com/app/apple-store/id123456", "https://store.example/puzzle"},
      {PlatformKind::Other, "market://details?id=com.example.other", "market://details?id=com.example.puzzle"},
  };
  for (const Case& c : cases) {
    device->setPlatform(c.platform);
    // The list of opened links grows over the cases, so each case compares only what was added
    // after this point.
    const size_t before = links->opened().size();
    // The result is ignored: the saved counters keep this pop-up hidden here, and ClickAd opens
    // the link all the same.
    startInter();
    t.find<InterCustomAd>()->ClickAd();
    startOtherApp();
    t.find<OtherAppPromo>()->ClickAd();
    const std::vector<std::string> opened(links->opened().begin() + static_cast<std::ptrdiff_t>(before),
                                          links->opened().end());
    EXPECT_EQ(opened, (std::vector<std::string>{c.inter, c.otherApp})) << platformKindName(c.platform);
  }
}

// Seven starts would be enough to open a pop-up, but with none assigned neither the start, the
// close nor the click changes a counter. The click still opens its link.
TEST_F(PromotionPopUpsTest, InterWithoutAPopUpCountsNothing) {
  saved::promoStarts.set(7);
  load("Promo", kInterWithoutPopUp);
  t.frames(1);
  InterCustomAd* promo = t.find<InterCustomAd>();
  promo->FecharAd();
  promo->ClickAd();
  EXPECT_EQ(saved::promoStarts.get(), 7);
  EXPECT_EQ(saved::promoDismissed.get(), 0);
  EXPECT_EQ(links->opened(), (std::vector<std::string>{"https://promo.example/other"}));
}

// There is no waiting period and no limit on showings: the very first start opens it, and only the
// saved flag set by following the link stops it. The pop-up already on screen stays up after the
// click.
TEST_F(PromotionPopUpsTest, OtherAppPromoOpensAtEveryStartUntilItsLinkIsFollowed) {
  for (int start = 1; start <= 3; ++start) EXPECT_TRUE(startOtherApp()) << "start " << start;
  press("follow");
  EXPECT_EQ(saved::otherAppPromoFollowed.get(), 1);
  EXPECT_TRUE(promoPopUp->activeSelf());
  EXPECT_FALSE(startOtherApp());
  EXPECT_FALSE(startOtherApp());
}
