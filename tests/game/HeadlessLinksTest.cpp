// A headless game never starts a program for a link: it records the link and
// logs it, while the checks on what may be opened still apply.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"

using namespace ww;

TEST(HeadlessLinks, APressedLinkIsLoggedAndNoProgramStarts) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::temp_directory_path() / ("ww-links-" + std::to_string(getpid()));
  fs::create_directories(bin);
  const fs::path marker = bin / "started";
  for (const char* opener : {"xdg-open", "open", "sensible-browser"}) {
    std::ofstream(bin / opener) << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    fs::permissions(bin / opener, fs::perms::owner_all);
  }
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", bin.c_str(), 1);

  std::vector<std::string> infos;
  log::setSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info) infos.emplace_back(line);
  });
  MemoryPreferenceStore prefs;
  GameConfig config;
  config.headless = true;
  Game game(prefs, config);
  EXPECT_TRUE(game.app().openLink("https://example.org/site"));
  EXPECT_FALSE(game.app().openLink("file:///etc/passwd"));
  log::setSink(nullptr);
  setenv("PATH", oldPath.c_str(), 1);

  usleep(100 * 1000);  // a started opener would have run by now
  EXPECT_FALSE(fs::exists(marker)) << "a program was started for the link";
  ASSERT_FALSE(infos.empty());
  EXPECT_NE(infos.back().find("https://example.org/site"), std::string::npos) << infos.back();
  fs::remove_all(bin);
}
