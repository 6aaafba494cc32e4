// The number and time texts the game shows everywhere:
//   clockText(135)      "2:15"     minutes, then seconds on two digits
//   percentText(37.5)   "37.50%"   two decimals with a point, then "%"
//   fixedTwo(50)        "50.00"    two decimals with a point
//   groupedAmount(1500) "1.500"    thousands grouped with points
// Two-decimal texts round half away from zero on the exact value.
#pragma once
#include <cstdint>
#include <string>

namespace ww {

std::string clockText(float seconds);
std::string fixedTwo(double value, char decimalMark = '.');
std::string percentText(double value);
std::string groupedAmount(int64_t value);

}  // namespace ww
