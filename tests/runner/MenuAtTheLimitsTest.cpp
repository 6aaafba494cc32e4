// The shipped menu over saved values at the 32-bit limits and damaged ones:
// every label shows a sound number, never a wrapped or negative balance, a
// "nan" or a negative clock.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/ui/Text.h"
#include "support/TestGame.h"

namespace {

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

std::string textOf(ww::test::TestGame& t, const std::string& id) {
  ww::GameObject* object = t.object(id);
  if (!object) return "<no active '" + id + "'>";
  const ww::Text* text = object->getComponent<ww::Text>();
  return text ? text->text() : "<no text on '" + id + "'>";
}

}  // namespace

TEST(MenuAtTheLimits, LabelsShowSoundNumbers) {
  ww::test::TestGame t;
  ww::MemoryPreferenceStore& store = t.store();
  store.setInt("coins", kTop);
  store.setInt("gems", -5);
  store.setInt("LVLAtual", kTop);
  store.setInt("XPAtual", kTop);
  for (const char* boxes : {"numComum", "numEpico", "numLendario"}) store.setInt(boxes, kTop);
  store.setInt("diasLogados", kTop);  // a new day: the count stays at the top, the day pays XP
  store.setFloat("FreeMode1", std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(t.load("Main"));
  t.seconds(1.0f);

  EXPECT_EQ(textOf(t, "txtCoins"), ": 2.147.483.647");
  EXPECT_EQ(textOf(t, "txtGems"), ": 0");
  EXPECT_EQ(textOf(t, "txtNivelAtual"), "LvL. 2147483647");
  EXPECT_EQ(textOf(t, "txtQtdTotaisBaus"), "2147483647!");
  EXPECT_EQ(textOf(t, "txtDiasLogados"), "Day 2147483647!");
  EXPECT_EQ(textOf(t, "recordeFreeMode1"), "0:00");
  EXPECT_EQ(store.getInt("diasLogados"), kTop);
  EXPECT_EQ(store.getInt("LVLAtual"), kTop);
  EXPECT_GE(store.getInt("XPAtual"), 0);
}
