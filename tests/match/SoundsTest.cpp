// Match sounds go through the scene's emitter at their volumes, and the
// effects switch silences every one of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/MatchFixture.h"
#include "platform/audio/AudioSource.h"

namespace ww::test {
namespace {

class SoundsTest : public MatchTest {
 protected:
  void playAMatch() {
    load(timedScene({destructible("car", 20, 0, R"("audioEffect": "crash_small")"),
                     R"({"prefab": "timePickUp", "id": "time", "position": [40, 0, 0]})",
                     R"({"prefab": "nukePickUp", "id": "nuke", "position": [60, 0, 0]})"}));
    finishCountdown();
    moveTornadoTo(Vec3(40, 0, 0));
    moveTornadoTo(Vec3(60, 0, 0));
    moveTornadoTo(Vec3(20, 0, 0));
  }
};

TEST_F(SoundsTest, EffectsPlayThroughTheSharedSourceAtTheirVolumes) {
  playAMatch();
  EXPECT_EQ(playsOf("countdown_beep"), 4);
  EXPECT_EQ(playsOf("pickup_time"), 1);
  EXPECT_EQ(playsOf("pickup_nuke"), 1);
  EXPECT_EQ(playsOf("crash_small"), 1);
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 1);
  // The destruction came last and left its volume on the one source.
  EXPECT_FLOAT_EQ(component<AudioSource>("sound").getVolume(), 0.1f);
}

TEST_F(SoundsTest, AnEffectKeepsTheVolumeItWasAskedForWhenTheNextOneIsQuieter) {
  load(timedScene({destructible("car", 20, 0, R"("audioEffect": "crash_small")"),
                   R"({"prefab": "timePickUp", "id": "time", "position": [40, 0, 0]})"}));
  finishCountdown();
  moveTornadoTo(Vec3(40, 0, 0));  // the pick-up at 0.5
  moveTornadoTo(Vec3(20, 0, 0));  // then a wreck at 0.1 on the same source
  const AudioSource& emitter = component<AudioSource>("sound");
  ASSERT_EQ(playsOf("crash_small"), 1);
  const auto* backend = dynamic_cast<SilentAudioBackend*>(&t.engine().system<AudioSystem>()->backend());
  ASSERT_NE(backend, nullptr);
  float pickUpGain = -1.0f, crashGain = -1.0f;
  for (const VoiceInfo& voice : backend->voices(plays().back().source)) {
    if (voice.clip == "pickup_time") pickUpGain = voice.gain;
    if (voice.clip == "crash_small") crashGain = voice.gain;
  }
  EXPECT_FLOAT_EQ(pickUpGain, 0.5f) << "still sounding at the volume it was asked for";
  EXPECT_FLOAT_EQ(crashGain, 0.1f);
  EXPECT_FLOAT_EQ(emitter.getVolume(), 0.1f) << "the source itself holds the last volume set";
}

TEST_F(SoundsTest, FirstCountdownWordSoundsWhereverTheEmitterSitsInTheScene) {
  std::vector<std::string> objects = coreObjects();
  std::rotate(objects.begin(), objects.begin() + 1, objects.end());  // the emitter comes last
  ASSERT_TRUE(objects.back().starts_with(R"({"id": "sound")"));
  objects.push_back(kTimedManager);
  std::rotate(objects.rbegin(), objects.rbegin() + 1, objects.rend());  // and the match first
  load(sceneOf(objects));
  t.frames(1);
  EXPECT_EQ(playsOf("countdown_beep"), 1);
}

TEST_F(SoundsTest, SwitchedOffEffectsPlayNothing) {
  MuteSwitch::isMuted = false;  // false silences effects
  playAMatch();
  EXPECT_EQ(PontuacaoScript::qtdAtualDestruidos, 1);
  EXPECT_GT(component<GameManagerScript>("manager").timerPartida, 140.0f);  // the pick-up still counted
  EXPECT_TRUE(plays().empty());
}

}  // namespace
}  // namespace ww::test
