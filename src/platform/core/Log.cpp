// The debug log: a global switch and a replaceable sink, stderr by default.
#include "platform/core/Log.h"

#include <cstdio>

namespace ww::log {
namespace {

// Sends each line through write(), which consults two program-wide settings. The switch comes
// first, so a silenced line reaches neither the sink nor stderr; a sink, when set, then takes the
// line instead of stderr.
bool g_enabled = true;
Sink g_sink;

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void write(LogLevel level, std::string_view line) {
  if (!g_enabled) return;
  if (g_sink) {
    g_sink(level, line);
    return;
  }
  // A string_view need not end in a null, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

}  // namespace

void info(std::string_view line) { write(LogLevel::Info, line); }
void warning(std::string_view line) { write(LogLevel::Warning, line); }
void error(std::string_view line) { write(LogLevel::Error, line); }
void setEnabled(bool enabled) { g_enabled = enabled; }
bool enabled() { return g_enabled; }
void setSink(Sink sink) { g_sink = std::move(sink); }

}  // namespace ww::log
