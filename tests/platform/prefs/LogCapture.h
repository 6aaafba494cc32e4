// Collects the debug log's lines for one test and restores stderr output afterwards.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace ww::test {

// Redirects the shared log into a list while the object lives, so a test can count lines by level
// or search them for a fragment.
class LogCapture {
 public:
  LogCapture() {
    log::setEnabled(true);
    // The sink holds this object's address, so the destructor has to clear it, and a copy would
    // not be connected. Lines are copied because a view doesn't own its text.
    log::setSink(
        [this](LogLevel level, std::string_view line) { lines_.emplace_back(level, std::string(line)); });
  }
  ~LogCapture() { log::setSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int count(LogLevel level) const {
    int total = 0;
    for (const auto& line : lines_) total += line.first == level ? 1 : 0;
    return total;
  }
  bool has(LogLevel level, std::string_view fragment) const {
    for (const auto& line : lines_) {
      if (line.first == level && line.second.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace ww::test
