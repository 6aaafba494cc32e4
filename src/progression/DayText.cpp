// "M/d/yyyy" date texts for the day checks.
#include "progression/DayText.h"

#include <fmt/format.h>

namespace ww {

std::string dayText(const LocalDate& date) { return fmt::format("{}/{}/{:04}", date.month, date.day, date.year); }

std::string todayText() { return dayText(today()); }

}  // namespace ww
