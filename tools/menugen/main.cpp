// menugen: writes the menu scene.
//   menugen --out assets/scenes/Main.json
// Refuses (exit 1, nothing written) a menu that fails its checks.
#include <cstdio>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>

#include "MenuScene.h"
#include "SceneCheck.h"
#include "ScenePrinter.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
  // Binary mode keeps each '\n' a single byte on Windows too, so the output doesn't vary by
  // platform.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"menugen: writes the menu scene \"Main\".", "menugen"};
  std::string out;
  app.add_option("--out", out, "file to write the scene to")->required();
  // The macro returns from main on --help or a missing --out, so nothing below runs without a
  // path.
  CLI11_PARSE(app, argc, argv);

  const menugen::Json scene = menugen::MenuScene::build();
  const std::vector<std::string> problems = menugen::SceneCheck(scene).problems();
  for (const std::string& p : problems) std::fprintf(stderr, "error: %s\n", p.c_str());
  // Must stay ahead of writeFile, whose open empties an existing scene.
  if (!problems.empty()) return 1;
  // The text is complete before the file is opened, so an exception while printing leaves the old
  // scene intact.
  if (!writeFile(out, menugen::ScenePrinter().print(scene))) {
    std::fprintf(stderr, "error: can't write '%s'\n", out.c_str());
    return 1;
  }
  std::printf("Main -> %s\n", out.c_str());
  return 0;
}
