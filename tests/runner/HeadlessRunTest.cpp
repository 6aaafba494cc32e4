// The headless runner from outside: actions, the saved-state dump, the
// result line, and failures that exit 2 leaving the store untouched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {

using ww::test::GameProcess;
using RunResult = GameProcess::Result;

std::string shellQuote(const std::string& arg) { return GameProcess::quote(arg); }
RunResult runGame(const std::vector<std::string>& args) { return GameProcess::run(args); }

// Each test gets a directory of its own, so the runs inside one test share a store while separate
// tests do not see each other's values. The store file is only named here, not created.
class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
    // array and not a pointer to a literal.
    char tmpl[] = "/tmp/ww-runner-XXXXXX";
    dir = mkdtemp(tmpl);
    prefs = dir + "/prefs.sqlite3";
  }
  void TearDown() override { std::system(("rm -rf " + shellQuote(dir)).c_str()); }

  // Reads the store through a second process that runs zero frames, so a value counts only once it
  // has outlived the run that set it. The dump must be the first line of output, since the text is
  // cut at the first newline before parsing.
  nlohmann::json dump() {
    RunResult r = runGame({"--headless", "--scene", "Empty", "--prefs", prefs, "--frames", "0", "--dump-prefs"});
    EXPECT_EQ(r.exitCode, 0);
    std::string s = r.out;
    return nlohmann::json::parse(s.substr(0, s.find('\n')));
  }

  std::string dir, prefs;
};

}  // namespace

TEST_F(HeadlessRunTest, ActionsRunInOrderAndTheLastLineIsTheResult) {
  RunResult r = runGame({"--headless", "--scene", "Empty", "--prefs", prefs, "--frames", "30",
                         "--do", "set coins int 35", "--do", "set name text olá mundo", "--do", "set ratio float 0.5",
                         "--do", "wait 1", "--do", "set coins int 36", "--dump-prefs"});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const nlohmann::json result = nlohmann::json::parse(r.lastLine());
  EXPECT_EQ(result["scene"], "Empty");
  // The one-second wait accounts for 60 frames and --frames for 30, with one frame more on top: 91
  // frames, or about 1.517 seconds.
  EXPECT_EQ(result["frames"], 1 + 60 + 30);
  EXPECT_NEAR(result["seconds"].get<double>(), 91.0 / 60.0, 1e-3);

  const nlohmann::json saved = dump();
  EXPECT_EQ(saved["coins"], (nlohmann::json{{"int", 36}}));
  EXPECT_EQ(saved["name"], (nlohmann::json{{"text", "olá mundo"}}));
  EXPECT_EQ(saved["ratio"], (nlohmann::json{{"float", 0.5}}));
}

TEST_F(HeadlessRunTest, FailuresExitTwoAndLeaveTheStoreUntouched) {
  ASSERT_EQ(runGame({"--headless", "--scene", "Empty", "--prefs", prefs, "--do", "set coins int 5"}).exitCode, 0);
  const std::vector<std::vector<std::string>> failing = {
      {"--scene", "Nowhere"},
      {"--scene", "../Empty"},
      {"--scene", "Empty", "--do", "jump high"},
      {"--scene", "Empty", "--do", "wait soon"},
      {"--scene", "Empty", "--do", "set coins int 1.5"},
      {"--scene", "Empty", "--do", "stick 2 0"},
      {"--scene", "Empty", "--do", "press NoSuchType.Do()"},
      {"--scene", "Empty", "--do", "load Nowhere"},
      {"--scene", "Empty", "--today", "2026-02-30"},
      {"--scene", "Empty", "--lang", "xx"},
  };
  for (std::vector<std::string> args : failing) {
    args.insert(args.begin(), {"--headless", "--prefs", prefs});
    // This valid action comes after the faulty argument; had it been carried out and kept, the
    // final dump would show 999 in place of 5.
    args.insert(args.end(), {"--do", "set coins int 999"});
    RunResult r = runGame(args);
    // Three arguments were put in front, so index 4 is the scene name, not the faulty action.
    EXPECT_EQ(r.exitCode, 2) << args[4];
  }
  EXPECT_EQ(dump()["coins"], (nlohmann::json{{"int", 5}}));
}

TEST_F(HeadlessRunTest, HelpListsTheActions) {
  RunResult r = runGame({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  for (const char* word : {"--headless", "--scene", "--frames", "--seed", "--prefs", "--lang", "--today", "--do",
                           "wait SECONDS", "press TYPE.OPERATION(ARG)", "stick H V", "set KEY", "load SCENE",
                           "--dump-prefs"})
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
}
