// The music object across scene loads (one object, one track, the track by
// scene name, restarted on every load), the music switch against the volume
// slider, and the effects switch that silences effects but not the music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "shell/MuteSwitch.h"
#include "shell/ShellTestGame.h"
#include "shell/SoundManager.h"
#include "shell/SoundtrackManager.h"

using namespace ww;
using ww::test::TestGame;

namespace {

const Color kPause{1, 0, 0, 1};
const Color kPlay{0, 1, 0, 1};

const char* kMusicObject = R"j(
    {"id": "music", "tag": "music",
     "components": [{"type": "AudioSource", "loop": true},
                    {"type": "SoundtrackManager", "musicaMenu": "music_menu", "musicaGameplay": "music_gameplay"}]})j";

// A scene with its own music object, a volume slider bound to it, the
// settings panel's two switches and the scene's effects emitter.
std::string sceneWithMusic() {
  return std::string(R"j({"objects": [)j") + kMusicObject + R"j(,
    {"id": "slider", "tag": "Slider",
     "components": [{"type": "Slider", "value": 1, "onValueChanged": ["@music#SoundtrackManager.AlterarVolume()"]}]},
    {"id": "fx", "components": [{"type": "Image"}]},
    {"id": "musicBtn", "components": [{"type": "Image"}]},
    {"id": "settings", "components": [{"type": "MuteSwitch", "imgFXSound": "@fx#Image", "imgMusic": "@musicBtn#Image",
                                       "corPause": "#FF0000FF", "corPlay": "#00FF00FF"}]},
    {"id": "sounds", "components": [{"type": "AudioSource"}, {"type": "SoundManager", "SelectSound": "click"}]}
  ]})j";
}

class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.addScene("Menu", sceneWithMusic());
    t.addScene("Main", sceneWithMusic());
    t.addScene("Cidade", R"j({"objects": [{"id": "street"}]})j");
  }

  AudioSource* music() {
    GameObject* object = t.engine().findWithTag("music");
    return object ? object->getComponent<AudioSource>() : nullptr;
  }
  Color tintOf(const char* id) { return t.object(id)->getComponent<Image>()->color(); }

  TestGame t{ww::test::handedInScenesOnly()};
};

}  // namespace

TEST_F(MusicTest, OneMusicObjectPlaysTheTrackOfEachLoadedSceneFromItsStart) {
  struct Step {
    const char* scene;
    const char* track;
  };
  const Step steps[] = {{"Menu", "music_menu"},     {"Main", "music_gameplay"}, {"Main", "music_gameplay"},
                        {"Menu", "music_menu"},     {"Cidade", "music_gameplay"}, {"Menu", "music_menu"}};
  std::vector<std::string> expectedPlays;
  Ref<GameObject> first;
  for (const Step& step : steps) {
    t.seconds(0.5f);  // let the previous track run on
    ASSERT_TRUE(t.load(step.scene));
    t.frames(1);
    if (!first) first = Ref<GameObject>(t.engine().findWithTag("music"));
    expectedPlays.push_back(step.track);

    EXPECT_EQ(t.engine().findAllWithTag("music").size(), 1u) << step.scene;
    EXPECT_EQ(t.engine().findWithTag("music"), first.get()) << step.scene;
    EXPECT_EQ(ww::test::mainPlays(t), expectedPlays) << step.scene;  // one play per load, none from a copy
    const PlayRecord& last = ww::test::silentAudio(t).playLog().back();
    const std::vector<VoiceInfo> voices = ww::test::silentAudio(t).voices(last.source);
    ASSERT_EQ(voices.size(), 1u) << step.scene;
    EXPECT_EQ(voices[0].clip, step.track);
    EXPECT_LT(voices[0].elapsed, 0.1f) << step.scene;  // restarted, not carried on
    EXPECT_EQ(ww::test::silentAudio(t).voiceCount(), 1u) << step.scene;  // nothing else sounds
  }
}

TEST_F(MusicTest, MusicSwitchRestoresFullVolumeOverTheSliderAndTogglesFromThere) {
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  EXPECT_EQ(tintOf("musicBtn"), kPlay);  // volume 1 at start

  t.object("slider")->getComponent<Slider>()->setValue(0.4f);
  EXPECT_FLOAT_EQ(music()->getVolume(), 0.4f);
  EXPECT_EQ(tintOf("musicBtn"), kPlay);  // the slider does not re-tint the switch

  MuteSwitch* settings = t.object("settings")->getComponent<MuteSwitch>();
  settings->MuteMusic();
  EXPECT_EQ(music()->getVolume(), 1.0f);
  EXPECT_EQ(tintOf("musicBtn"), kPlay);
  settings->MuteMusic();
  EXPECT_EQ(music()->getVolume(), 0.0f);
  EXPECT_EQ(tintOf("musicBtn"), kPause);
  settings->MuteMusic();
  EXPECT_EQ(music()->getVolume(), 1.0f);
  EXPECT_EQ(tintOf("musicBtn"), kPlay);
}

TEST_F(MusicTest, PanelStartingAtAPartVolumeShowsMusicOffAndTheVolumeOutlivesTheLoad) {
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  t.object("slider")->getComponent<Slider>()->setValue(0.4f);

  ASSERT_TRUE(t.load("Main"));
  t.frames(1);
  EXPECT_FLOAT_EQ(music()->getVolume(), 0.4f);
  EXPECT_EQ(tintOf("musicBtn"), kPause);
  EXPECT_EQ(tintOf("fx"), kPlay);
}

TEST_F(MusicTest, EffectsSwitchSilencesEffectsButNotTheMusic) {
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  SoundManager* sounds = t.object("sounds")->getComponent<SoundManager>();
  sounds->TocarSelect();
  ASSERT_EQ(ww::test::silentAudio(t).voiceCount(), 2u);  // music and the click

  t.object("settings")->getComponent<MuteSwitch>()->Mute();
  EXPECT_FALSE(MuteSwitch::isMuted);
  EXPECT_EQ(tintOf("fx"), kPause);
  t.seconds(1.0f);  // the click has played out
  const size_t playsBefore = ww::test::silentAudio(t).playLog().size();
  sounds->TocarSelect();
  sounds->PlaySound(sounds->SelectSound, 0.5f);
  EXPECT_EQ(ww::test::silentAudio(t).playLog().size(), playsBefore);
  EXPECT_TRUE(music()->isPlaying());

  ASSERT_TRUE(t.load("Main"));  // and a new scene's track still starts
  t.frames(1);
  EXPECT_EQ(ww::test::mainPlays(t).back(), "music_gameplay");
  EXPECT_TRUE(music()->isPlaying());

  t.object("settings")->getComponent<MuteSwitch>()->Mute();
  EXPECT_TRUE(MuteSwitch::isMuted);
  EXPECT_EQ(tintOf("fx"), kPlay);
}

TEST_F(MusicTest, EffectsShareOneSourceWhoseVolumeIsSetBeforeEachPlay) {
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  Ref<SoundManager> sounds(t.object("sounds")->getComponent<SoundManager>());
  sounds->PlaySound(sounds->SelectSound, 1.0f);
  sounds->PlaySound(sounds->SelectSound, 0.1f);
  EXPECT_FLOAT_EQ(sounds->emissor->getVolume(), 0.1f);
  EXPECT_EQ(ww::test::silentAudio(t).voiceCount(), 3u);  // the music and two overlapping clicks

  const ClipPtr click = sounds->SelectSound;
  ASSERT_TRUE(click);
  ASSERT_TRUE(t.load("Cidade"));  // the manager went with its scene
  ASSERT_FALSE(sounds);
  const size_t playsBefore = ww::test::silentAudio(t).playLog().size();
  SoundManager::playThrough(sounds, click, 1.0f);
  SoundManager::playThrough(Ref<SoundManager>(), click, 1.0f);
  EXPECT_EQ(ww::test::silentAudio(t).playLog().size(), playsBefore);
}
