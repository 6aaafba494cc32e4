// Quality level buttons and their tints, and the language rule of the fixed
// labels and the version line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MudarGraficos.h"
#include "shell/ShellTestGame.h"

using namespace ww;
using ww::test::TestGame;

namespace {

// These must equal the two colours written in qualityScene, since the tints are compared exactly.
const Color kChosen{0, 1, 0, 1};
const Color kOther{0.5f, 0.5f, 0.5f, 1};

// Makes buttons b0, b1 and so on, and one MudarGraficos that refers to them in that order, so a
// button's index is its level. Each button ends with a comma because the quality object always
// follows, while the references take a comma only between them: two buttons give "@b0#Image",
// "@b1#Image".
std::string qualityScene(int buttons) {
  std::string objects, refs;
  for (int i = 0; i < buttons; ++i) {
    objects += R"j({"id": "b)j" + std::to_string(i) + R"j(", "components": [{"type": "Image"}]},)j";
    refs += std::string(i ? ", " : "") + "\"@b" + std::to_string(i) + "#Image\"";
  }
  return R"j({"objects": [)j" + objects + R"j(
    {"id": "quality", "components": [{"type": "MudarGraficos", "imgsBotoes": [)j" + refs +
         R"j(], "corSelecionado": [0, 1, 0, 1], "corNaoSelecionado": [0.5, 0.5, 0.5, 1]}]}]})j";
}

// Reads the colours in index order, so position i of the result is the button of level i.
std::vector<Color> tints(TestGame& t, int buttons) {
  std::vector<Color> out;
  for (int i = 0; i < buttons; ++i) out.push_back(t.object("b" + std::to_string(i))->getComponent<Image>()->color());
  return out;
}

}  // namespace

TEST(QualityButtons, OnlyTheButtonOfTheCurrentLevelIsMarked) {
  struct Case {
    int levelAtStart;
    int buttons;
    std::vector<Color> expected;
  };
  // With level 2 and two buttons the indexes are 0 and 1, so no button matches and both get the
  // unselected colour.
  const Case cases[] = {
      {1, 4, {kOther, kChosen, kOther, kOther}},
      {2, 2, {kOther, kOther}},  // a level beyond the last button marks none
      {0, 3, {kChosen, kOther, kOther}},
  };
  for (const Case& c : cases) {
    TestGame t{ww::test::handedInScenesOnly()};
    // Set before the load, because the mark is expected from the scene's start without a button
    // being pressed. The level is read back first, so that a refused level cannot pass for a wrong
    // mark.
    t.game().app().setQualityLevel(c.levelAtStart);
    ASSERT_EQ(t.game().app().qualityLevel(), c.levelAtStart);
    t.addScene("Menu", qualityScene(c.buttons));
    ASSERT_TRUE(t.load("Menu"));
    t.frames(1);
    EXPECT_EQ(tints(t, c.buttons), c.expected) << c.levelAtStart << " of " << c.buttons;
  }
}

TEST(QualityButtons, PickingALevelSetsItAtOnceAndMovesTheMark) {
  TestGame t{ww::test::handedInScenesOnly()};
  t.addScene("Menu", qualityScene(4));
  ASSERT_TRUE(t.load("Menu"));
  t.frames(1);
  MudarGraficos* quality = t.object("quality")->getComponent<MudarGraficos>();

  // No frame is stepped between a pick and its checks: the level and all the tints must change
  // within the call. The second pick goes down from 2 to 0, so the old mark has to be cleared
  // above the new one as well as below.
  quality->TrocarGrafico(2);
  EXPECT_EQ(t.game().app().qualityLevel(), 2);
  EXPECT_EQ(tints(t, 4), (std::vector<Color>{kOther, kOther, kChosen, kOther}));
  quality->TrocarGrafico(0);
  EXPECT_EQ(t.game().app().qualityLevel(), 0);
  EXPECT_EQ(tints(t, 4), (std::vector<Color>{kChosen, kOther, kOther, kOther}));

  // The platform has three levels: the fourth button's level is refused and
  // the mark stays where the platform is.
  quality->TrocarGrafico(3);
  EXPECT_EQ(t.game().app().qualityLevel(), 0);
  EXPECT_EQ(tints(t, 4), (std::vector<Color>{kChosen, kOther, kOther, kOther}));
}

// A language written into the scene is replaced by the device's at start.
TEST(LanguageLabels, PortugueseWordingOnlyForPortugueseEveryOtherLanguageInEnglish) {
  struct Case {
    const char* locale;
    const char* label;
    const char* versionWord;
  };
  // Only the pt locale gets the Portuguese words. Spanish and French have no wording of their own
  // and fall back to English.
  const Case cases[] = {
      {"pt_BR.UTF-8", "Jogar", "Versão "},
      {"es_ES.UTF-8", "Play", "Version "},
      {"en_US.UTF-8", "Play", "Version "},
      {"fr_FR.UTF-8", "Play", "Version "},
  };
  for (const Case& c : cases) {
    TestGame t{ww::test::handedInScenesOnly()};
    // The override has to be in place before the load, since the labels choose their words when
    // the scene starts.
    t.game().app().setLanguageOverride(c.locale);
    // The two labels are written with different languages, an unknown one and Portuguese. Neither
    // may affect the result, so the version line must read "Version " under the other three
    // locales.
    t.addScene("Menu", R"j({"objects": [
      {"id": "play", "components": [{"type": "Text", "text": "?"},
                                    {"type": "TranslateText", "PalavraIngles": "Play", "PalavraPortugues": "Jogar",
                                     "lingua": "Klingon"}]},
      {"id": "version", "components": [{"type": "Text", "text": "?"}, {"type": "GameVersionText", "lingua": "Portuguese"}]}
    ]})j");
    ASSERT_TRUE(t.load("Menu"));
    t.frames(1);
    const std::string version(t.game().app().versionText());
    // An empty version would let the comparison below pass on the word alone.
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(t.object("play")->getComponent<Text>()->text(), c.label) << c.locale;
    EXPECT_EQ(t.object("version")->getComponent<Text>()->text(), c.versionWord + version) << c.locale;
  }
}
