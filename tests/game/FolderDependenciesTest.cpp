// The game folders form layers: each folder includes only the folders its
// registration file says it depends on, those declarations have no cycle,
// the engine layer includes nothing of the game, and game code sees the
// engine only through its door (the file that wires a running game aside).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(WW_SOURCE_DIR) / "src";
const std::set<std::string> kGameFolders = {"common", "player_data", "shell",   "progression",
                                            "services", "match",      "economy", "game"};

// The top folders of src/ that the files under `folder` include.
std::set<std::string> includedFolders(const fs::path& folder) {
  static const std::regex include(R"(^\s*#\s*include\s+"([a-z_]+)/)");
  std::set<std::string> folders;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, include)) folders.insert(m[1]);
  }
  return folders;
}

// The folders named on the "Folder depends on:" line of a registration file;
// folders without components depend on nothing but the engine.
std::set<std::string> declaredDependencies(const std::string& folder) {
  std::string name = folder;
  name[0] = static_cast<char>(std::toupper(name[0]));
  std::ifstream in(kSource / folder / (name + "Components.cpp"));
  std::set<std::string> declared;
  std::string line;
  while (std::getline(in, line)) {
    const std::string marker = "// Folder depends on:";
    if (line.rfind(marker, 0) != 0) continue;
    static const std::regex word("[a-z_]+");
    const std::string rest = line.substr(marker.size(), line.find('(') - marker.size());
    for (std::sregex_iterator it(rest.begin(), rest.end(), word), end; it != end; ++it) declared.insert(it->str());
  }
  return declared;
}

}  // namespace

TEST(FolderDependencies, EachFolderIncludesOnlyWhatItDeclares) {
  for (const std::string& folder : kGameFolders) {
    const std::set<std::string> declared = declaredDependencies(folder);
    for (const std::string& used : includedFolders(kSource / folder)) {
      if (used == folder || used == "platform") continue;
      EXPECT_TRUE(declared.count(used)) << folder << " includes " << used << " without declaring it";
    }
  }
}

TEST(FolderDependencies, TheDeclaredFoldersFormNoCycle) {
  std::map<std::string, std::set<std::string>> graph;
  for (const std::string& folder : kGameFolders) graph[folder] = declaredDependencies(folder);
  ASSERT_FALSE(graph["game"].empty()) << "the registration files declare no dependencies";
  std::map<std::string, int> state;  // 1 on the current path, 2 done
  std::function<bool(const std::string&)> acyclic = [&](const std::string& folder) {
    if (state[folder] == 1) return false;
    if (state[folder] == 2) return true;
    state[folder] = 1;
    for (const std::string& next : graph[folder])
      if (!acyclic(next)) return false;
    state[folder] = 2;
    return true;
  };
  for (const std::string& folder : kGameFolders) EXPECT_TRUE(acyclic(folder)) << "a cycle runs through " << folder;
}

TEST(FolderDependencies, GameCodeSeesTheEngineOnlyThroughItsDoor) {
  static const std::regex include(R"re(^\s*#\s*include\s+"(platform/[^"]+)")re");
  for (const std::string& folder : kGameFolders) {
    for (const auto& entry : fs::directory_iterator(kSource / folder)) {
      if (entry.path().stem() == "GameSetup") continue;  // the builder side
      std::ifstream in(entry.path());
      std::string line;
      std::smatch m;
      while (std::getline(in, line)) {
        if (std::regex_search(line, m, include)) {
          EXPECT_EQ(m[1], "platform/EngineDoor.h") << entry.path().filename() << " goes around the door";
        }
      }
    }
  }
}

// Game code names the engine only as GameEngine and calls none of the
// operations that set an engine up or host it.
TEST(FolderDependencies, GameCodeUsesOnlyTheGameFacingEngine) {
  static const std::regex fullEngine(R"(\bEngine\b|\bEngineBuilders\b)");
  static const std::regex setupCall(
      R"((\.|->)\s*(createObject|createDormant|makeLive|discardDormant|objectCount|findByName|findById|)"
      R"(addSceneSource|hasScene|loadSceneNow|activeSceneName|tick|startSequence|stopSequences|invoke|)"
      R"(cancelInvokes|runningSequenceCount|addSystem|system|setService)\s*[(<])");
  for (const std::string& folder : kGameFolders) {
    for (const auto& entry : fs::directory_iterator(kSource / folder)) {
      if (entry.path().stem() == "GameSetup") continue;  // the builder side
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const std::string code = line.substr(0, line.find("//"));
        const std::string where = entry.path().filename().string() + ":" + std::to_string(number);
        EXPECT_FALSE(std::regex_search(code, fullEngine)) << where << " names the whole engine: " << line;
        EXPECT_FALSE(std::regex_search(code, setupCall)) << where << " calls an engine setup operation: " << line;
      }
    }
  }
}

namespace {

// Every platform header the door reaches, followed through its includes.
std::set<std::string> headersBehindTheDoor() {
  static const std::regex include(R"re(^\s*#\s*include\s+"(platform/[^"]+)")re");
  std::set<std::string> seen;
  std::vector<std::string> pending = {"platform/EngineDoor.h"};
  while (!pending.empty()) {
    const std::string header = pending.back();
    pending.pop_back();
    if (!seen.insert(header).second) continue;
    std::ifstream in(kSource / header);
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, include)) pending.push_back(m[1]);
  }
  return seen;
}

}  // namespace

TEST(FolderDependencies, TheDoorLetsThroughNoSetupHeader) {
  const std::set<std::string> reached = headersBehindTheDoor();
  ASSERT_TRUE(reached.count("platform/core/GameEngine.h")) << "the door no longer reaches the game-facing engine";
  for (const char* setup : {"platform/core/Engine.h", "platform/core/EngineBuilders.h", "platform/core/SceneSource.h",
                            "platform/scene_data/SceneBuilder.h"})
    EXPECT_FALSE(reached.count(setup)) << "the door reaches " << setup;
}

TEST(FolderDependencies, TheEngineLayerIncludesNothingOfTheGame) {
  const std::set<std::string> used = includedFolders(kSource / "platform");
  for (const std::string& folder : used) EXPECT_EQ(folder, "platform") << "the engine includes " << folder;
}
