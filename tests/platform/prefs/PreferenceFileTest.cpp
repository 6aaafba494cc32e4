// Where the saved state goes by default, and that its folders are made on first open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "TempDir.h"
#include "platform/prefs/PreferenceFile.h"

namespace ww {
namespace {

// Checks where the preferences file goes by default and that opening one makes its missing
// folders. The path cases change XDG_DATA_HOME and HOME for the whole process, so a guard object
// for each variable saves the starting value and restores it, or unsets the variable again, when
// the test's scope ends.
class EnvironmentVariable {
 public:
  explicit EnvironmentVariable(const char* name) : name_(name) {
    // Copied, because a later setenv may invalidate the pointer getenv returned.
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~EnvironmentVariable() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }
  void set(const char* value) {
    // Null and empty are different states here: unset, or set to nothing.
    if (value)
      setenv(name_, value, 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(DefaultPreferencesPath, FollowsTheDataHomeThenTheHomeFolder) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME is passed over for HOME, and with neither variable set the
  // path is relative to the working directory.
  const Case cases[] = {
      {"/data", "/home/ana", "/data/whirlwind/prefs.sqlite3"},
      {nullptr, "/home/ana", "/home/ana/.local/share/whirlwind/prefs.sqlite3"},
      {"", "/home/ana", "/home/ana/.local/share/whirlwind/prefs.sqlite3"},
      {"relative/data", "/home/ana", "/home/ana/.local/share/whirlwind/prefs.sqlite3"},
      {nullptr, nullptr, "prefs.sqlite3"},
  };
  EnvironmentVariable dataHome("XDG_DATA_HOME");
  EnvironmentVariable home("HOME");
  for (const Case& c : cases) {
    dataHome.set(c.dataHome);
    home.set(c.home);
    EXPECT_EQ(defaultPreferencesPath(), c.expected)
        << "XDG_DATA_HOME=" << (c.dataHome ? c.dataHome : "(unset)")
        << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

TEST(OpenPreferenceStore, MakesMissingFoldersAndWritesTheFileThere) {
  test::TempDir dir;
  std::string path = dir.file("a/b/whirlwind/prefs.sqlite3");
  {
    auto store = openPreferenceStore(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(preferenceDatabasePath(*store), path);
    store->setInt("LVLAtual", 2);
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  EXPECT_EQ(openPreferenceStore(path)->getInt("LVLAtual"), 2);
}

}  // namespace
}  // namespace ww
