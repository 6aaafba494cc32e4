// The rating prompt's cadence over scene starts, its three answers, the
// store page per platform, and the web-link button.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "player_data/SavedKeys.h"
#include "services/IrParaSite.h"
#include "services/RateUsScreen.h"
#include "services/ServicesTestGame.h"

using namespace ww;

namespace {

// The prompt starts inactive, so only the script can bring it up. The answer buttons lie outside
// the prompt object and can be pressed even while it is hidden. The site button calls the
// IrParaSite on its own object.
const char* kMenu = R"j({"objects": [
  {"id": "rate", "components": [{"type": "RateUsScreen", "LinkParaDarRateAndroid": "com.example.whirlwind",
                                 "linkIDAppiPhone": "987654", "TelaDarRate": "@prompt"}]},
  {"id": "prompt", "active": false},
  {"id": "later", "components": [{"type": "Button", "onClick": ["@rate#RateUsScreen.CliqueRatearDps()"]}]},
  {"id": "now", "components": [{"type": "Button", "onClick": ["@rate#RateUsScreen.RatearAgora()"]}]},
  {"id": "never", "components": [{"type": "Button", "onClick": ["@rate#RateUsScreen.NaoMostrarNovamente()"]}]},
  {"id": "site", "components": [{"type": "IrParaSite", "URL": "https://whirlwind.example/news"},
                                {"type": "Button", "onClick": ["@site#IrParaSite.GoToSite()"]}]}
]})j";

class RateUsScreenTest : public test::ServicesTest {
 protected:
  // One start of the menu; whether the prompt is up after its first frame.
  bool startMenu() {
    load("Menu", kMenu);
    t.frames(1);
    prompt = t.find<RateUsScreen>()->TelaDarRate;
    return prompt && prompt->activeSelf();
  }
  void press(const char* button) { ASSERT_TRUE(t.object(button)->getComponent<Button>()->click()); }
  // The starts out of the next `count` at which the prompt opened, answered each time with `answer`.
  std::vector<int> promptedStarts(int count, const char* answer) {
    // Start numbers count from 1 within this call, not from the saved counter: with 9 saved, the
    // prompt of the tenth start is reported as 1.
    std::vector<int> prompted;
    for (int start = 1; start <= count; ++start) {
      // A start without the prompt gets no answer; pressing "never" there would end the count
      // before the player was asked.
      if (!startMenu()) continue;
      prompted.push_back(start);
      press(answer);
    }
    return prompted;
  }

  // The prompt of the latest start, replaced by each startMenu call.
  Ref<GameObject> prompt;
};

}  // namespace

TEST_F(RateUsScreenTest, AFreshInstallAsksEveryTenthStartWhileThePlayerPicksLater) {
  EXPECT_EQ(promptedStarts(30, "later"), (std::vector<int>{10, 20, 30}));
  EXPECT_FALSE(prompt->activeSelf());
  // Answering "later" only hides the prompt. The count runs on to 30 without a reset, and each
  // multiple of ten asks again.
  EXPECT_EQ(saved::rateUs.get(), 30);
  EXPECT_TRUE(links->opened().empty());
}

TEST_F(RateUsScreenTest, RatingOrRefusingStopsTheCountForGood) {
  for (const char* answer : {"now", "never"}) {
    // One start short of the tenth, so the next one prompts. For the second answer this also
    // overwrites the -1 that the first one left.
    saved::rateUs.set(9);
    EXPECT_EQ(promptedStarts(1, answer), (std::vector<int>{1})) << answer;
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_EQ(saved::rateUs.get(), -1);
    // Counting on from zero, 25 starts would have prompted twice, at 10 and 20. The saved -1
    // prevents that and is itself not counted up.
    EXPECT_TRUE(promptedStarts(25, answer).empty()) << answer;
    EXPECT_EQ(saved::rateUs.get(), -1);
  }
}

TEST_F(RateUsScreenTest, RatingNowOpensTheStorePageOfThePlatform) {
  struct Case {
    PlatformKind platform;
    std::vector<std::string> opened;
  };
  // On a platform that is neither Android nor iOS no page opens, yet the answer still counts: the
  // prompt closes and -1 is saved.
  const Case cases[] = {
      {PlatformKind::Android, {"market://details?id=com.example.whirlwind"}},
      {PlatformKind::IOS, {"https://apps.apple.com/app/apple-store/id987654"}},
      {PlatformKind::Other, {}},
  };
  for (const Case& c : cases) {
    device->setPlatform(c.platform);
    const size_t before = links->opened().size();
    // The next start makes 20, a multiple of ten, so every case gets its prompt despite the -1
    // saved by the case before.
    saved::rateUs.set(19);
    ASSERT_TRUE(startMenu());
    press("now");
    const std::vector<std::string> opened(links->opened().begin() + static_cast<std::ptrdiff_t>(before),
                                          links->opened().end());
    EXPECT_EQ(opened, c.opened) << platformKindName(c.platform);
    EXPECT_EQ(saved::rateUs.get(), -1);
    EXPECT_FALSE(prompt->activeSelf());
  }
}

TEST_F(RateUsScreenTest, TheSiteButtonOpensItsLinkAndOnlyWebOrStoreLinks) {
  startMenu();
  press("site");
  IrParaSite* site = t.find<IrParaSite>();
  // A link with a script scheme must not be passed on, so the list of opened links still holds
  // just the news page from the button press.
  site->URL = "javascript:alert(1)";
  site->GoToSite();
  EXPECT_EQ(links->opened(), (std::vector<std::string>{"https://whirlwind.example/news"}));
}
