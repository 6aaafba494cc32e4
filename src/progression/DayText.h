// The date text kept by the once-a-day checks: "M/d/yyyy" (month and day
// without leading zeros, four-digit year). The checks only compare it with
// today's text, so any change of date, backwards too, is a new day.
#pragma once
#include <string>

#include "platform/EngineDoor.h"

namespace ww {

std::string dayText(const LocalDate& date);
std::string todayText();  // dayText(today())

}  // namespace ww
