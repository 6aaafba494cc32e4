// Local date: the system clock through localtime_r, or a fixed date.
#include "platform/core/LocalDate.h"

#include <cstdio>
#include <ctime>

namespace ww {
namespace {

// Supplies the calendar date and parses dates from text. One fixed date, shared by the whole
// program, overrides the clock in today() until it is cleared; parseIsoDate neither reads nor sets
// it.
std::optional<LocalDate> g_fixed;

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

}  // namespace

LocalDate today() {
  if (g_fixed) return *g_fixed;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void setFixedToday(std::optional<LocalDate> date) { g_fixed = date; }

std::optional<LocalDate> parseIsoDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  // sscanf skips leading blanks, so 2024-1-1 behind two spaces has ten characters and three
  // numbers; the dash positions reject it.
  if (text[4] != '-' || text[7] != '-') return std::nullopt;
  // The month is checked before daysIn indexes its table by it; 2023-02-29 fails, 2024-02-29
  // passes.
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > daysIn(y, m)) return std::nullopt;
  return LocalDate{y, m, d};
}

}  // namespace ww
