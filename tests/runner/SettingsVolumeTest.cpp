// The shipped menu's settings panel: its volume slider shows the music
// volume every time the panel opens, whatever changed it while it was shut,
// and follows the music switch while it is open.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "shell/MuteSwitch.h"
#include "support/TestGame.h"

namespace ww {
namespace {

class SettingsVolumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(t.load("Boot"));
    t.seconds(3);  // the start-up scene hands over to the menu
    ASSERT_EQ(t.engine().activeSceneName(), "Main");
    music = Ref<AudioSource>(t.engine().findWithTag("music")->getComponent<AudioSource>());
    ASSERT_TRUE(music);
  }
  void openSettings() {
    Button* open = t.object("btnConfig")->getComponent<Button>();
    ASSERT_TRUE(open->click());
    t.seconds(0.5f);
  }
  float sliderValue() { return t.object("sliderVolume")->getComponent<Slider>()->value(); }

  test::TestGame t;
  Ref<AudioSource> music;
};

TEST_F(SettingsVolumeTest, TheSliderShowsTheMusicVolumeWheneverThePanelOpens) {
  music->setVolume(0.4f);
  openSettings();
  EXPECT_FLOAT_EQ(sliderValue(), 0.4f);

  t.find<MuteSwitch>()->MuteMusic();  // 0.4 counts as off: back to full
  t.frames(1);
  EXPECT_FLOAT_EQ(sliderValue(), 1.0f) << "the open panel follows the switch";
  t.find<MuteSwitch>()->MuteMusic();
  t.frames(1);
  EXPECT_FLOAT_EQ(sliderValue(), 0.0f);
  EXPECT_FLOAT_EQ(music->getVolume(), 0.0f) << "showing the volume never sets it";
}

}  // namespace
}  // namespace ww
