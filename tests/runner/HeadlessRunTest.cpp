// The headless runner from outside: actions, the saved-state dump, the
// result line, and failures that exit 2 leaving the store untouched.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
};

std::string shellQuote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

RunResult runGame(const std::vector<std::string>& args) {
  std::string command = WW_BINARY;
  for (const std::string& a : args) command += " " + shellQuote(a);
  command += " 2>/dev/null";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) result.out += buffer.data();
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string lastLine(const std::string& out) {
  std::string s = out;
  while (!s.empty() && s.back() == '\n') s.pop_back();
  const size_t nl = s.rfind('\n');
  return nl == std::string::npos ? s : s.substr(nl + 1);
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/ww-runner-XXXXXX";
    dir = mkdtemp(tmpl);
    prefs = dir + "/prefs.sqlite3";
  }
  void TearDown() override { std::system(("rm -rf " + shellQuote(dir)).c_str()); }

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
  const nlohmann::json result = nlohmann::json::parse(lastLine(r.out));
  EXPECT_EQ(result["scene"], "Empty");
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
    args.insert(args.end(), {"--do", "set coins int 999"});
    RunResult r = runGame(args);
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
