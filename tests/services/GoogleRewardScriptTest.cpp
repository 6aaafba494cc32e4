// The rewarded video of a results screen: the watch button follows the
// video's state, a watched video pays the match's experience once more with
// the coin sound (even with effects switched off), and never twice.
#include <gtest/gtest.h>

#include "match/PontuacaoScript.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/ui/Button.h"
#include "player_data/SavedKeys.h"
#include "services/GoogleRewardScript.h"
#include "services/ServicesTestGame.h"
#include "shell/MuteSwitch.h"

using namespace ww;

namespace {

// The @ references tie the objects together: the script drives the watch button through btnAd, and
// that button calls back into ShowAd. The button starts uninteractable, so a live button later on
// is the script's work. The clip name "reward" is what coinSounds looks for.
const char* kResults = R"j({"objects": [
  {"id": "levels", "components": [{"type": "LevelSystemCalculator"}]},
  {"id": "reward", "components": [{"type": "GoogleRewardScript", "btnAd": "@watch", "gotCoinsAudio": "reward"}]},
  {"id": "watch", "components": [{"type": "Button", "interactable": false,
                                  "onClick": ["@reward#GoogleRewardScript.ShowAd()"]}]}
]})j";

// Even doubled by a video, 400 stays under the 500 that level 0 asks, so one results screen can be
// checked on the saved XP alone, without a level-up.
constexpr int32_t kMatchXP = 200;  // 20 of 100 objects destroyed: 20 % x 10

class GoogleRewardScriptTest : public test::ServicesTest {
 protected:
  // The destruction counts are static and feed the match's payout, so they are set before any
  // results scene loads. The one-second countdown lets waits of 1.2 or 1.5 seconds run a video
  // through to its reward.
  GoogleRewardScriptTest() {
    PontuacaoScript::qtdTotalDestruiveis = 100;
    PontuacaoScript::qtdAtualDestruidos = 20;
    provider->setRewardedCountdownSeconds(1.0f);
  }

  // Both pointers belong to the scene just loaded, so they are looked up again on every call.
  void showResults() {
    load("Results", kResults);
    reward = t.find<GoogleRewardScript>();
    button = t.object("watch")->getComponent<Button>();
  }
  // Counts the plays of the reward clip at the origin and at full volume; a play with another
  // position or volume is left out. It needs the audio system to run on the silent backend, whose
  // log it reads.
  int coinSounds() const {
    auto* silent = dynamic_cast<SilentAudioBackend*>(&audioSystem()->backend());
    int count = 0;
    for (const PlayRecord& play : silent->playLog())
      if (play.clip == "reward" && play.position == Vec3(0.0f) && play.volume == 1.0f) ++count;
    return count;
  }
  int32_t savedXP() const { return saved::xp.get(); }

  GoogleRewardScript* reward = nullptr;
  Button* button = nullptr;
};

}  // namespace

TEST_F(GoogleRewardScriptTest, TheButtonFollowsTheVideoAndDiesAfterTheReward) {
  showResults();
  t.frames(2);
  EXPECT_FALSE(button->interactable()) << "no video loaded yet";
  t.seconds(2.0f);
  EXPECT_TRUE(button->interactable());

  ASSERT_TRUE(button->click());
  t.frames(1);
  EXPECT_EQ(provider->fullScreenAd().kind, FullScreenAdKind::Rewarded);
  EXPECT_FALSE(button->interactable()) << "while the video plays";

  t.seconds(1.2f);  // the countdown pays and closes
  EXPECT_EQ(provider->fullScreenAd().kind, FullScreenAdKind::None);
  EXPECT_TRUE(reward->viuAd);
  t.seconds(3.0f);  // the next video has loaded meanwhile
  // With a video ready again, the dead button can only come from the reward already paid, not from
  // a missing video.
  EXPECT_TRUE(provider->rewardedVideo().isLoaded());
  EXPECT_FALSE(button->interactable()) << "after the reward, for good";
}

TEST_F(GoogleRewardScriptTest, AVideoClosedEarlyKeepsTheButtonDeadUntilTheNextOneLoads) {
  showResults();
  t.seconds(2.0f);
  ASSERT_TRUE(button->click());
  t.frames(1);
  // Closed one frame into the one-second countdown, so the reward is not reached.
  ASSERT_TRUE(provider->closeFullScreenAd());
  t.frames(3);
  EXPECT_FALSE(reward->viuAd);
  EXPECT_FALSE(button->interactable());
  EXPECT_TRUE(provider->rewardedVideo().isLoading());
  t.seconds(2.0f);
  EXPECT_TRUE(button->interactable());
  // Only the match's own 200 is there; the video added nothing.
  EXPECT_EQ(savedXP(), kMatchXP);
}

TEST_F(GoogleRewardScriptTest, AWatchedVideoPaysTheMatchExperienceOnceWithTheCoinSound) {
  MuteSwitch::isMuted = false;  // effects off: the reward sound plays all the same
  showResults();
  t.frames(1);
  ASSERT_EQ(savedXP(), kMatchXP) << "the results screen paid the match once";
  t.seconds(2.0f);
  reward->ShowAd();
  t.seconds(1.5f);
  EXPECT_EQ(savedXP(), 2 * kMatchXP);
  EXPECT_EQ(coinSounds(), 1);

  // A second video on the same screen: its reward notification grants nothing.
  t.seconds(2.0f);
  ASSERT_TRUE(provider->rewardedVideo().isLoaded());
  // Called directly, because the button no longer reacts after the first reward.
  reward->ShowAd();
  t.seconds(1.5f);
  EXPECT_EQ(provider->fullScreenAd().kind, FullScreenAdKind::None);
  EXPECT_EQ(savedXP(), 2 * kMatchXP);
  EXPECT_EQ(coinSounds(), 1);
}

TEST_F(GoogleRewardScriptTest, PressingWithNoVideoLoadedDoesNothing) {
  provider->setFailAllLoads(true);
  showResults();
  t.seconds(3.0f);
  EXPECT_FALSE(button->interactable());
  reward->ShowAd();
  t.seconds(2.0f);
  EXPECT_EQ(provider->fullScreenAd().kind, FullScreenAdKind::None);
  // A press without a video must leave no reward handler behind, or a later video could pay for
  // it.
  EXPECT_EQ(provider->rewardedVideo().rewarded.handlerCount(), 0u);
  EXPECT_FALSE(reward->viuAd);
  EXPECT_EQ(savedXP(), kMatchXP);
}

TEST_F(GoogleRewardScriptTest, ANewResultsScreenCanBeRewardedAgain) {
  showResults();
  t.seconds(2.0f);
  reward->ShowAd();
  t.seconds(1.5f);
  ASSERT_EQ(savedXP(), 2 * kMatchXP);

  // The static counts are unchanged, so this screen pays another 200, and its new script has not
  // been rewarded yet.
  showResults();  // the next match's results
  t.seconds(2.0f);
  reward->ShowAd();
  t.seconds(1.5f);
  EXPECT_EQ(saved::level.get(), 1);
  // Two matches and two videos pay 4 x 200 = 800; level 0 takes 500, which leaves 300 in level 1.
  EXPECT_EQ(savedXP(), 4 * kMatchXP - 500);  // level 0 asks 500
}
