// citygen: writes the map scenes from their fixed seeds.
//   citygen --map City --out assets/scenes/City.json
//   citygen --all assets/scenes
// Refuses (exit 1, nothing written) a map that fails its shipping checks.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "CityGenerator.h"

namespace {

// Returns false if the file can't be opened or the stream has failed once the text is put in.
// Binary mode keeps the text's line ends as they are on Windows too, and trunc drops what the file
// held before.
bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << text;
  return static_cast<bool>(out);
}

// The result is the process's exit code: 2 for a name that shipped() doesn't know, 1 for a map
// that fails its checks or can't be written, 0 once the file is out.
int generate(const std::string& name, const std::string& path) {
  const std::optional<citygen::MapProfile> profile = citygen::MapProfile::shipped(name);
  if (!profile) {
    std::fprintf(stderr, "error: no map named '%s'\n", name.c_str());
    return 2;
  }
  const citygen::CityGenerator generator(*profile);
  const std::vector<std::string> problems = generator.problems();
  // The whole list is printed before giving up, so one run shows what there is to mend. The write
  // comes after this point, so a failing map leaves its existing file untouched.
  for (const std::string& p : problems) std::fprintf(stderr, "error: %s: %s\n", name.c_str(), p.c_str());
  if (!problems.empty()) return 1;
  if (!writeFile(path, generator.sceneText())) {
    std::fprintf(stderr, "error: can't write '%s'\n", path.c_str());
    return 1;
  }
  std::printf("%s: %zu destructible objects, final scale %.2f -> %s\n", name.c_str(),
              generator.layout().destructibleCount(), generator.growth().scaleThen, path.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"citygen: writes the city map scenes from their fixed seeds.", "citygen"};
  std::string map, out, all;
  auto* mapOption = app.add_option("--map", map, "map to write")->check(CLI::IsMember(citygen::MapProfile::shippedNames()));
  app.add_option("--out", out, "file to write the map to")->needs(mapOption);
  app.add_option("--all", all, "write every map as DIR/<Map>.json")->excludes(mapOption);
  CLI11_PARSE(app, argc, argv);
  if (!all.empty()) {
    // Stops at the first map that fails and passes its code on; maps written earlier in the loop
    // stay on disk.
    for (const std::string& name : citygen::MapProfile::shippedNames())
      if (int code = generate(name, all + "/" + name + ".json")) return code;
    return 0;
  }
  // Needed because the parser's rule runs one way: --out demands --map, but --map alone or no
  // option at all still parses.
  if (map.empty() || out.empty()) {
    std::fprintf(stderr, "error: give --map NAME --out FILE, or --all DIR\n%s", app.help().c_str());
    return 2;
  }
  return generate(map, out);
}
