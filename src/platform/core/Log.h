// The debug log: information, warning and error lines for diagnostics.
// One switch turns it off for the whole run (the start-up screen does this).
// Lines go to stderr; tests can capture them through a sink.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace ww {

enum class LogLevel { Info, Warning, Error };

namespace log {

void info(std::string_view line);     // diagnostic line
void warning(std::string_view line);  // something odd, play goes on
void error(std::string_view line);    // something failed, play goes on

void setEnabled(bool enabled);        // false silences every later line
bool enabled();

// Replaces where lines go (nullptr restores stderr). For tests and tools.
using Sink = std::function<void(LogLevel, std::string_view)>;
void setSink(Sink sink);

}  // namespace log
}  // namespace ww
