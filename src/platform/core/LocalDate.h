// The device's local calendar date, for the once-a-day checks. Tests and the
// headless runner can fix the date the game sees (--today).
#pragma once
#include <optional>
#include <string>

namespace ww {

struct LocalDate {
  int year = 1970, month = 1, day = 1;
  friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

LocalDate today();                                   // the fixed date if set, else the system's local date
void setFixedToday(std::optional<LocalDate> date);   // nullopt returns to the system clock
std::optional<LocalDate> parseIsoDate(const std::string& text);  // "YYYY-MM-DD", checked for a real day

}  // namespace ww
