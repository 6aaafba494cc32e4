// The shared number and time texts.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/TextFormats.h"

using namespace ww;

// Pins the exact strings of the shared formatters with tables of input and expected text, and
// streams the input into the failure message to identify the row. Clock seconds are cut, not
// rounded, so 59.99 stays 0:59, and minutes never roll into hours: 3600 gives 60:00.
TEST(TextFormats, ClockText) {
  const std::pair<float, const char*> cases[] = {{135, "2:15"}, {165, "2:45"}, {59.5f, "0:59"}, {0, "0:00"},
                                                 {125.7f, "2:05"}, {59.99f, "0:59"}, {3600, "60:00"}, {60, "1:00"}};
  for (auto [t, text] : cases) EXPECT_EQ(clockText(t), text) << t;
}

TEST(TextFormats, TwoDecimalsRoundHalfAwayOnTheExactValue) {
  // Ties depend on the stored binary value: 0.125 is exact and rounds away from zero to 0.13. A
  // negative that rounds to zero loses its sign, as -0.001 shows.
  const std::pair<double, const char*> cases[] = {
      {37.5, "37.50"}, {0, "0.00"}, {100, "100.00"}, {33.333333, "33.33"}, {13.3333, "13.33"},
      {0.125, "0.13"}, {0.375, "0.38"}, {2.675, "2.67"} /* 2.67499999... in binary */, {99.999, "100.00"},
      {87.65f, "87.65"}, {-1.005, "-1.00"}, {-0.001, "0.00"}, {1234.5, "1234.50"}};
  for (auto [v, text] : cases) EXPECT_EQ(fixedTwo(v), text) << v;
  EXPECT_EQ(fixedTwo(50, ','), "50,00");
  EXPECT_EQ(percentText(37.5), "37.50%");
}

TEST(TextFormats, GroupedAmounts) {
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},        {950, "950"},           {1500, "1.500"},
                                                   {12500, "12.500"}, {1234567, "1.234.567"}, {-1500, "-1.500"},
                                                   {100000, "100.000"}};
  for (auto [v, text] : cases) EXPECT_EQ(groupedAmount(v), text) << v;
}

// Far beyond a float's whole seconds, and for values a clock never shows.
TEST(TextFormats, ClockTextStaysAClockForHugeAndOddTimes) {
  // Only the shape is checked for these times: no minus sign, a colon, then two characters that
  // read as at most 59.
  for (float t : {1.3851419e17f, 2.72526911e17f, 5.49561888e17f, 3.4e38f}) {
    const std::string text = clockText(t);
    const size_t colon = text.find(':');
    ASSERT_NE(colon, std::string::npos) << t;
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
    ASSERT_EQ(text.size() - colon, 3u) << text;
    EXPECT_LE(std::stoi(text.substr(colon + 1)), 59) << text;
  }
  EXPECT_EQ(clockText(-0.0f), "0:00");
  EXPECT_EQ(clockText(std::numeric_limits<float>::quiet_NaN()), "0:00");
  EXPECT_EQ(clockText(std::numeric_limits<float>::infinity()), "0:00");
}
