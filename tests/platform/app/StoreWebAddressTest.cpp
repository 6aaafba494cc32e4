// Store links become the web pages a browser can show; everything else,
// including what only looks like a store link, is left as it is.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/StoreWebAddress.h"

using namespace ww;

TEST(StoreWebAddress, StoreSchemesBecomeHttpsPagesAndOthersStay) {
  const struct {
    std::string link;
    std::string address;
  } cases[] = {
      {"market://details?id=a.b", "https://play.google.com/store/apps/details?id=a.b"},
      {"MARKET://details?id=a.b", "https://play.google.com/store/apps/details?id=a.b"},
      {"itms-apps://apps.example/app/id123", "https://apps.example/app/id123"},
      {"ItMs-ApPs://apps.example/app/id9", "https://apps.example/app/id9"},
      {"https://ok.example/market://x", "https://ok.example/market://x"},
      {"http://ok.example", "http://ok.example"},
      {"market:", "market:"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(storeWebAddress(c.link), c.address) << c.link;
}
