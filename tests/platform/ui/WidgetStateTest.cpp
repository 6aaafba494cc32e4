// Widget state as game code and scene data write it: clamped fill amounts,
// fill origins, label revisions and the names scene data uses.
#include <cmath>
#include <limits>

#include "SceneFieldHelpers.h"
#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistration.h"

namespace ww::test {
namespace {

class WidgetStateTest : public UiFixture {
 protected:
  // Replaces any SetUp in UiFixture instead of adding to it, and runs before each test body, so
  // the UI components are registered before a test reaches them by names such as "fillAmount".
  void SetUp() override { registerUiComponents(); }
};

// Sends each value through the setter, the scene field and the named operation, which must all
// clamp alike.
TEST_F(WidgetStateTest, FillAmountStaysInUnitRangeFromCodeAndSceneData) {
  struct Case {
    float written, read;
  };
  // NaN compares false with both bounds, so it needs its own outcome: it reads as 0, while
  // infinity reads as 1. No expected value is NaN, which EXPECT_EQ could not match.
  const Case cases[] = {
      {1.7f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f},
  };
  Image& image = boxAt("bar", 0, 0).addComponent<Image>();
  for (const Case& c : cases) {
    image.setFillAmount(c.written);
    EXPECT_EQ(image.fillAmount(), c.read) << "set " << c.written;
    // No case reads back 0.25, so a scene write that left the field alone would fail the next
    // check.
    image.setFillAmount(0.25f);
    // The returned error is empty on success: a number out of range is clamped, not refused.
    ASSERT_FALSE(setSceneField(image, "fillAmount", FieldValue::ofFloat(c.written)));
    EXPECT_EQ(image.fillAmount(), c.read) << "scene data " << c.written;
    ASSERT_FALSE(callOperation(image, "SetFillAmount", FieldValue::ofFloat(c.written)));
    EXPECT_EQ(image.fillAmount(), c.read) << "operation " << c.written;
  }
  // A value of the wrong type is refused, unlike a number out of range.
  EXPECT_TRUE(setSceneField(image, "fillAmount", FieldValue::ofString("full")));
}

// A horizontal fill given top reads left, and a vertical one given right reads bottom. Radial
// keeps right.
TEST_F(WidgetStateTest, FillOriginFallsBackWhenItLiesAcrossTheFillAxis) {
  struct Case {
    FillMethod method;
    FillOrigin set, read;
  };
  const Case cases[] = {
      {FillMethod::horizontal, FillOrigin::right, FillOrigin::right},
      {FillMethod::horizontal, FillOrigin::top, FillOrigin::left},
      {FillMethod::vertical, FillOrigin::top, FillOrigin::top},
      {FillMethod::vertical, FillOrigin::right, FillOrigin::bottom},
      {FillMethod::radial, FillOrigin::right, FillOrigin::right},
  };
  Image& image = boxAt("timer", 0, 0).addComponent<Image>();
  // One image serves all the cases, so each sets both method and origin and owes nothing to the
  // case before.
  for (const Case& c : cases) {
    image.setFillMethod(c.method);
    image.setFillOrigin(c.set);
    EXPECT_EQ(image.fillOrigin(), c.read) << fillMethodName(c.method) << " from " << fillOriginName(c.set);
  }
}

TEST_F(WidgetStateTest, TextRevisionRisesOnlyOnRealChanges) {
  Text& label = boxAt("score", 0, 0).addComponent<Text>();
  const uint64_t start = label.revision();
  label.setText("120");
  label.setText("120");
  label.setColor(Color::red());
  label.setColor(Color::red());
  label.setBold(false);  // already not bold
  label.setFontSize(32);  // already 32
  // The first "120" and the first red count one each; the repeats and the values already held add
  // nothing.
  EXPECT_EQ(label.revision(), start + 2);
  EXPECT_EQ(label.text(), "120");
  EXPECT_EQ(label.color(), Color::red());

  label.setText("moedas: 1.000 \xE2\x9C\x93");  // UTF-8 passes through untouched
  label.setAlignment({HorizontalAlign::right, VerticalAlign::top});
  label.setFontSize(-4);
  // Text, alignment and font size add one each to the earlier two. The size of -4 counts because
  // it is stored as 0, which differs from 32.
  EXPECT_EQ(label.revision(), start + 5);
  EXPECT_EQ(label.text(), "moedas: 1.000 \xE2\x9C\x93");
  EXPECT_EQ(label.fontSize(), 0.0f);
}

TEST_F(WidgetStateTest, SceneDataNamesAlignmentsFillsAndColours) {
  GameObject& object = boxAt("label", 0, 0);
  Text& label = object.addComponent<Text>();
  Image& image = object.addComponent<Image>();

  ASSERT_FALSE(setSceneField(label, "alignment", FieldValue::ofString("bottomRight")));
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(label.alignment(), (TextAlignment{HorizontalAlign::right, VerticalAlign::bottom}));
  // Letter case does not matter in alignment names.
  ASSERT_FALSE(setSceneField(label, "alignment", FieldValue::ofString("TOPLEFT")));
  EXPECT_EQ(label.alignment(), (TextAlignment{HorizontalAlign::left, VerticalAlign::top}));
  FieldError unknown = setSceneField(label, "alignment", FieldValue::ofString("leftish"));
  // Must stop the test on failure, since the next line dereferences the error.
  ASSERT_TRUE(unknown);
  EXPECT_NE(unknown->find("middleCenter"), std::string::npos) << *unknown;  // lists what it takes
  // A refused name leaves the previous alignment in place.
  EXPECT_EQ(label.alignment(), (TextAlignment{HorizontalAlign::left, VerticalAlign::top}));

  ASSERT_FALSE(setSceneField(label, "color", FieldValue::ofString("#FF000080")));
  // The last two hex digits are alpha: 0x80 is 128, so about 0.502.
  EXPECT_NEAR(label.color().a, 128.0f / 255.0f, 1e-6f);
  ASSERT_FALSE(callOperation(label, "SetText", FieldValue::ofString("Jogar")));
  EXPECT_EQ(label.text(), "Jogar");

  // Radial goes in before the origin is read back: under a horizontal fill, top would read as
  // left.
  ASSERT_FALSE(setSceneField(image, "fillMethod", FieldValue::ofString("radial")));
  ASSERT_FALSE(setSceneField(image, "fillOrigin", FieldValue::ofString("top")));
  ASSERT_FALSE(setSceneField(image, "sprite", FieldValue::ofString("ui/coin")));
  EXPECT_EQ(image.fillMethod(), FillMethod::radial);
  EXPECT_EQ(image.fillOrigin(), FillOrigin::top);
  EXPECT_EQ(image.sprite(), "ui/coin");
  EXPECT_FALSE(image.plain());
  EXPECT_TRUE(setSceneField(image, "fillMethod", FieldValue::ofString("diagonal")));
  // Scene data gives the method by name only; an integer is refused.
  EXPECT_TRUE(setSceneField(image, "fillMethod", FieldValue::ofInt(2)));

  for (TextAlignment a : {TextAlignment{HorizontalAlign::center, VerticalAlign::middle},
                          TextAlignment{HorizontalAlign::right, VerticalAlign::top}})
    EXPECT_EQ(textAlignmentFromName(textAlignmentName(a)), a);
}

}  // namespace
}  // namespace ww::test
