// Slider values: clamping to the range, notifying only on change, handing
// the value to bindings, and settling values written by scene data.
#include <limits>
#include <string>
#include <vector>

#include "CallLog.h"
#include "SceneFieldHelpers.h"
#include "UiFixture.h"
#include "platform/core/EngineBuilders.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRegistration.h"

namespace ww::test {
namespace {

using Calls = std::vector<std::string>;

// Drives a slider through direct calls, range changes and scene data, and checks its value
// together with who was told about it. Two records are kept: seen collects what valueChanged
// sends, and the static CallLog collects what bindings call, which is why SetUp clears it. The
// slider starts with the range 0 to 1, which the tests that set no range rely on.
class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    registerUiComponents();
    CallLog::registerType();
    CallLog::calls().clear();
    slider.valueChanged.subscribe([this](float v) { seen.push_back(v); });
  }

  GameObject& targets = engine.createObject("settings");
  CallLog& target = targets.addComponent<CallLog>();
  Slider& slider = boxAt("volume", 0, 0).addComponent<Slider>();
  std::vector<float> seen;
};

TEST_F(SliderTest, ValueClampsToTheRange) {
  slider.setRange(-2, 8);
  struct Case {
    float written, read;
  };
  const Case cases[] = {{3.5f, 3.5f}, {9, 8}, {-5, -2}, {8, 8}, {-2, -2},
                        {std::numeric_limits<float>::infinity(), 8}};
  for (const Case& c : cases) {
    slider.setValue(c.written);
    EXPECT_EQ(slider.value(), c.read) << c.written;
    // The silent setter must clamp in the same way as the notifying one.
    slider.setValueWithoutNotify(c.written);
    EXPECT_EQ(slider.value(), c.read) << c.written;
  }
  // NaN is ignored, so the 8 left by the infinity case stays.
  slider.setValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider.value(), 8.0f);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
  // A quarter of the way from -2 to 8: -2 + 0.25 * 10 = 0.5.
  slider.setNormalizedValue(0.25f);
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
}

TEST_F(SliderTest, NotifiesOnlyWhenTheValueReallyChanges) {
  slider.setValue(0.5f);
  slider.setValue(0.5f);
  slider.setValue(1.0f);
  slider.setValue(3.0f);  // clamps to 1, which it already is
  // The silent write still changes the stored value, so the setValue(0.2f) after it finds no
  // change and adds nothing to seen.
  slider.setValueWithoutNotify(0.2f);
  slider.setValue(0.2f);
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_FLOAT_EQ(slider.value(), 0.2f);
}

TEST_F(SliderTest, BindingsGetTheNewValueUnlessTheyCarryTheirOwnArgument) {
  target.label = "audio";
  // bind() leaves the argument null here, so the slider's value is passed in; the Add binding
  // keeps its own 1, and Ping takes no argument.
  slider.addOnValueChanged(bind(target, "Volume"));
  slider.addOnValueChanged(bind(target, "Add", FieldValue::ofInt(1)));
  slider.addOnValueChanged(bind(target, "Ping"));
  slider.setValue(0.75f);
  slider.setValueWithoutNotify(0.1f);
  EXPECT_EQ(CallLog::calls(), (Calls{"audio.volume 0.75", "audio.add 1", "audio.ping"}));
}

TEST_F(SliderTest, RangeChangesAcceptEitherOrderAndReclampWithNotice) {
  slider.setValue(0.9f);
  seen.clear();
  // The ends are given in reverse and get swapped. The value 0.9 then exceeds the new maximum and
  // drops to 0.5, with one notice.
  slider.setRange(0.5f, 0.0f);
  EXPECT_EQ(slider.minValue(), 0.0f);
  EXPECT_EQ(slider.maxValue(), 0.5f);
  EXPECT_EQ(slider.value(), 0.5f);
  slider.setRange(0, 10);  // the value still fits: no notice
  EXPECT_EQ(seen, (std::vector<float>{0.5f}));
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.05f);
}

TEST_F(SliderTest, SceneDataValueSettlesIntoTheRangeAtAwake) {
  // A dormant object has not awoken yet, so 150 can wait for its range. Clamped on arrival to the
  // default 0 to 1 it would become 1, and could not end up at 100.
  GameObject& dormant = EngineBuilders::createDormant(engine, "music");
  Slider& music = dormant.addComponent<Slider>();
  // Fields arrive in file order: here the value comes before the range.
  ASSERT_FALSE(setSceneField(music, "value", FieldValue::ofInt(150)));
  ASSERT_FALSE(setSceneField(music, "maxValue", FieldValue::ofInt(100)));
  ASSERT_FALSE(setSceneField(music, "minValue", FieldValue::ofInt(10)));
  EngineBuilders::makeLive(engine, dormant);
  EXPECT_EQ(music.value(), 100.0f);
  // Once live, writes clamp at once: 5 is below the minimum and becomes 10.
  ASSERT_FALSE(callOperation(music, "SetValue", FieldValue::ofFloat(5)));
  EXPECT_EQ(music.value(), 10.0f);
}

}  // namespace
}  // namespace ww::test
