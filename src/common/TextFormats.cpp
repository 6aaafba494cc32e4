// Number and time texts. fixedTwo rounds on the exact binary value written
// out in full, so 0.125 reads 0.13 and 0.1249999 reads 0.12.
#include "common/TextFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace ww {

std::string clockText(float seconds) {
  if (!std::isfinite(seconds)) return "0:00";
  const double t = seconds;
  // "+ 0.0" turns a minus zero into zero. Far beyond a float's exact whole
  // seconds, 60 x minutes can pass t: the seconds stay within 0..59.
  const double minutes = std::floor(t / 60.0) + 0.0;
  const double secs = std::clamp(std::floor(t - 60.0 * minutes), 0.0, 59.0) + 0.0;
  return fmt::format("{:.0f}:{:02.0f}", minutes, secs);
}

std::string fixedTwo(double value, char decimalMark) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  // Every double has a finite decimal expansion; 1100 digits hold all of it.
  char exact[1500];
  std::snprintf(exact, sizeof exact, "%.1100f", std::fabs(value));
  std::string digits(exact);
  const size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string frac = digits.substr(point + 1, 2);
  const bool roundUp = digits.size() > point + 3 && digits[point + 3] >= '5';
  if (roundUp) {
    std::string all = whole + frac;  // add one unit of the last kept digit
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[i] == '9') all[i--] = '0';
    if (i < 0) all.insert(all.begin(), '1');
    else all[i] = static_cast<char>(all[i] + 1);
    whole = all.substr(0, all.size() - 2);
    frac = all.substr(all.size() - 2);
  }
  const bool negative = std::signbit(value) && (whole != "0" || frac != "00");
  return (negative ? "-" : "") + whole + decimalMark + frac;
}

std::string percentText(double value) { return fixedTwo(value) + "%"; }

std::string groupedAmount(int64_t value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
  std::string out;
  const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out += digits.substr(0, first);
  for (size_t i = first; i < digits.size(); i += 3) out += "." + digits.substr(i, 3);
  return negative ? "-" + out : out;
}

}  // namespace ww
