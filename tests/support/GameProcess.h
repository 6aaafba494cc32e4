// Runs the built game as a separate process and keeps what it printed:
// headless, or in a real window under a virtual display (xvfb-run).
//   GameProcess::Result r = GameProcess::run({"--headless", "--scene", "Main"});
//   GameProcess::Result w = GameProcess::inWindow({"--scene", "Main", "--frames", "2"});
#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace ww::test {

class GameProcess {
 public:
  struct Result {
    int exitCode = -1;
    std::string out;  // standard output
    std::string lastLine() const {
      std::string s = out;
      while (!s.empty() && s.back() == '\n') s.pop_back();
      const size_t nl = s.rfind('\n');
      return nl == std::string::npos ? s : s.substr(nl + 1);
    }
    nlohmann::json lastJson() const { return nlohmann::json::parse(lastLine(), nullptr, false); }
    // The line before the last: the saved state with --dump-prefs.
    nlohmann::json dumpedPrefs() const {
      std::string s = out;
      while (!s.empty() && s.back() == '\n') s.pop_back();
      const size_t last = s.rfind('\n');
      if (last == std::string::npos) return nlohmann::json();
      s.resize(last);
      const size_t before = s.rfind('\n');
      return nlohmann::json::parse(before == std::string::npos ? s : s.substr(before + 1), nullptr, false);
    }
  };

  static std::string quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  }

  // With errorsToo, what it wrote to standard error comes first in out.
  static Result run(const std::vector<std::string>& args, const std::string& prefix = {}, bool errorsToo = false) {
    std::string command = prefix + WW_BINARY;
    for (const std::string& a : args) command += " " + quote(a);
    return shell(command + (errorsToo ? " 2>&1" : " 2>/dev/null"));
  }

  // Any shell command line (already quoted), for runs under ulimit or exec.
  static Result shell(const std::string& command) {
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) result.out += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

  // Tests run side by side: each starts its search for a free display number elsewhere.
  static Result inWindow(const std::vector<std::string>& args) {
    const std::string prefix = "xvfb-run -a -n " + std::to_string(100 + getpid() % 400) +
                               " -s '-screen 0 800x600x24' env ASAN_OPTIONS=detect_leaks=0 ";
    return run(args, prefix);
  }
};

}  // namespace ww::test
