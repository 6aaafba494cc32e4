// Button clicks: bindings in order with their arguments, and every reason a
// click is refused; the visual state and tints the drawer reads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CallLog.h"
#include "SceneFieldHelpers.h"
#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRegistration.h"

namespace ww::test {
namespace {

using Calls = std::vector<std::string>;

// Clicks a button wired to two logging targets and compares the shared log with the expected
// order, then checks refusals, scene data and visual state. SetUp adds three bindings; click()
// runs them in turn, and the targets append their lines to CallLog::calls(), a static list shared
// by both targets and by the tests here. Members are initialised in declaration order, so the
// targets' object comes before its logs and the panel before the button placed under it.
class ButtonTest : public UiFixture {
 protected:
  // The log outlives a fixture, so without the clear a test would start with lines left by the one
  // before. Both labels default to "log"; distinct ones let the expected lists tell the targets
  // apart.
  void SetUp() override {
    registerUiComponents();
    CallLog::registerType();
    CallLog::calls().clear();
    first.label = "first";
    second.label = "second";
    button.addOnClick(bind(first, "Ping"));
    button.addOnClick(bind(second, "Add", FieldValue::ofInt(3)));
    button.addOnClick(bind(first, "Add", FieldValue::ofInt(-1)));
  }

  GameObject& targets = engine.createObject("targets");
  CallLog& first = targets.addComponent<CallLog>();
  CallLog& second = targets.addComponent<CallLog>();
  GameObject& panelObject = boxAt("panel", 0, 0);
  GameObject& buttonObject = boxAt("play", 0, 0, &panelObject);
  Button& button = buttonObject.addComponent<Button>();
};

TEST_F(ButtonTest, ClickFiresBindingsInOrderThenTheEvent) {
  int events = 0;
  button.clicked.subscribe([&] {
    ++events;
    CallLog::calls().push_back("event");
  });
  EXPECT_TRUE(button.click());
  EXPECT_EQ(CallLog::calls(), (Calls{"first.ping", "second.add 3", "first.add -1", "event"}));
  EXPECT_TRUE(button.click());
  // The log is not cleared between the clicks: three bindings and one event line each time, 4 + 4
  // = 8.
  EXPECT_EQ(CallLog::calls().size(), 8u);
  EXPECT_EQ(events, 2);
}

TEST_F(ButtonTest, ClickIsRefusedWhileTheButtonCannotBeClicked) {
  struct Case {
    const char* why;
    std::function<void()> block, unblock;
  };
  // Each unblock must make the button clickable again, or the next case would be refused for the
  // wrong reason. The last case disables the panel instead of unlocking it, so a lock on a
  // disabled panel must not count.
  const Case cases[] = {
      {"not interactable", [&] { button.setInteractable(false); }, [&] { button.setInteractable(true); }},
      {"object inactive", [&] { buttonObject.setActive(false); }, [&] { buttonObject.setActive(true); }},
      {"parent inactive", [&] { panelObject.setActive(false); }, [&] { panelObject.setActive(true); }},
      {"component disabled", [&] { button.setEnabled(false); }, [&] { button.setEnabled(true); }},
      {"under a locked panel", [&] { panelObject.addComponent<Panel>().setInteractable(false); },
       [&] { panelObject.getComponent<Panel>()->setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CallLog::calls().clear();
    c.block();
    EXPECT_FALSE(button.canClick());
    EXPECT_FALSE(button.click());
    EXPECT_EQ(button.visualState(), ButtonVisual::disabled);
    EXPECT_EQ(button.tint(), button.disabledTint());
    EXPECT_TRUE(CallLog::calls().empty());
    c.unblock();
    EXPECT_TRUE(button.click());
    // Three lines, not four, as nothing in this test subscribes to clicked.
    EXPECT_EQ(CallLog::calls().size(), 3u);
  }
}

TEST_F(ButtonTest, EveryBindingRunsEvenWhenOneHidesTheButtonOrHasLostItsTarget) {
  GameObject& doomed = engine.createObject("doomed");
  CallLog& gone = doomed.addComponent<CallLog>();
  CallLog& onButton = buttonObject.addComponent<CallLog>();
  onButton.label = "button";
  button.addOnClick(bind(gone, "Ping"));
  // HideSelf deactivates the button's own object in the middle of the click; second.ping, added
  // after it, shows that the remaining bindings still run.
  button.addOnClick(bind(onButton, "HideSelf"));
  button.addOnClick(bind(second, "Ping"));
  engine.destroy(doomed);
  engine.tick(0.016f);

  std::vector<std::string> errors;
  log::setSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  const bool fired = button.click();
  // The sink writes into a local vector, so it is removed before that vector goes out of scope.
  log::setSink(nullptr);

  EXPECT_TRUE(fired);
  EXPECT_EQ(CallLog::calls(),
            (Calls{"first.ping", "second.add 3", "first.add -1", "button.hide", "second.ping"}));
  EXPECT_EQ(errors.size(), 1u);  // the binding whose target was destroyed
  EXPECT_FALSE(button.click());  // the button is hidden now
}

TEST_F(ButtonTest, SceneDataListOfBindingsBecomesOnClick) {
  Button& other = boxAt("shop", 0, 0).addComponent<Button>();
  auto ping = std::make_shared<Binding>(bind(second, "Ping"));
  auto add = std::make_shared<Binding>(bind(first, "Add", FieldValue::ofInt(7)));
  // A FieldError that tests false means the write was accepted; the plain string written to
  // onClick further down must give an error instead.
  ASSERT_FALSE(setSceneField(other, "onClick", FieldValue::ofList({FieldValue::ofBinding(ping), FieldValue::ofBinding(add)})));
  ASSERT_FALSE(setSceneField(other, "disabledTint", FieldValue::ofString("#80808080")));
  ASSERT_EQ(other.onClick().size(), 2u);
  EXPECT_TRUE(other.click());
  EXPECT_EQ(CallLog::calls(), (Calls{"second.ping", "first.add 7"}));
  EXPECT_TRUE(setSceneField(other, "onClick", FieldValue::ofString("Ping")));
  other.setInteractable(false);
  // 0x80 is 128, so red is 128 / 255, about 0.502.
  EXPECT_NEAR(other.tint().r, 128.0f / 255.0f, 1e-6f);
}

TEST_F(ButtonTest, VisualStatePrefersPressedOverHoverAndResetsWhenDisabled) {
  const Color hover{0.9f, 0.9f, 1, 1}, pressed{0.5f, 0.5f, 0.5f, 1};
  button.setTints(Color::white(), hover, pressed, Color::clear());
  EXPECT_EQ(button.visualState(), ButtonVisual::normal);
  button.setHovered(true);
  EXPECT_EQ(button.tint(), hover);
  button.setPressed(true);
  EXPECT_EQ(button.visualState(), ButtonVisual::pressed);
  EXPECT_EQ(button.tint(), pressed);

  buttonObject.setActive(false);
  buttonObject.setActive(true);
  // Hover was set as well, so normal rather than hovered shows that both flags were cleared.
  EXPECT_EQ(button.visualState(), ButtonVisual::normal);  // no stale press after a switch-off
}

}  // namespace
}  // namespace ww::test
