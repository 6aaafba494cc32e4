// The menu generator's text check, measured with the game's font: the
// shipped menu passes it in both languages on every screen shape, and the
// faults it exists for are caught (a Portuguese title that wraps, an icon
// over the label beside it).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../../tools/menugen/TextFitCheck.cpp"  // the tool's own check, built into this test

namespace {

const std::vector<menugen::TextFitCheck::Screen> kScreens = {{"16:9", 1920, 1080}, {"4:3", 1024, 768}, {"tall phone", 2340, 1080}};

std::string shippedMenu() {
  std::ifstream in(std::string(WW_SOURCE_DIR) + "/assets/scenes/Main.json");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool mentions(const std::vector<std::string>& problems, const std::string& part) {
  for (const std::string& p : problems)
    if (p.find(part) != std::string::npos) return true;
  return false;
}

TEST(MenuTextFit, TheShippedMenuFitsEveryTextInBothLanguages) {
  const std::vector<std::string> problems = menugen::TextFitCheck(shippedMenu(), kScreens).problems();
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(MenuTextFit, AWrappedTitleAndAnIconOverItsLabelAreCaught) {
  const std::string scene = R"j({"scene": "Main", "objects": [{"id": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Titulo", "components": [
       {"type": "RectLayout", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [300, 60]},
       {"type": "Text", "text": "Recompensa diária", "fontSize": 40, "bold": true},
       {"type": "TranslateText", "PalavraPortugues": "Recompensa diária", "PalavraIngles": "Reward"}]},
    {"name": "Botao", "components": [
       {"type": "RectLayout", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "size": [220, 76], "offset": [20, 20]}],
     "children": [
       {"name": "Icone", "components": [
          {"type": "RectLayout", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "size": [44, 44], "offset": [12, 0]},
          {"type": "Image", "sprite": "icon/star"}]},
       {"name": "Rotulo", "components": [
          {"type": "RectLayout", "anchorMin": [0, 0], "anchorMax": [1, 1]},
          {"type": "Text", "text": "Conquistas", "fontSize": 24, "bold": true}]}]}]}]})j";
  const std::vector<std::string> problems = menugen::TextFitCheck(scene, kScreens).problems();
  EXPECT_TRUE(mentions(problems, "/Titulo (pt, 16:9): 'Recompensa diária' does not fit")) << ::testing::PrintToString(problems);
  EXPECT_FALSE(mentions(problems, "'Reward' does not fit"));
  EXPECT_TRUE(mentions(problems, "the icon /canvas/Botao/Icone covers 'Conquistas'")) << ::testing::PrintToString(problems);
}

}  // namespace
