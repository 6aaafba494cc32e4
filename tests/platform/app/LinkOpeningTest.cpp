// Which links reach an opener: refused links open nothing and are logged,
// accepted ones arrive byte for byte; the desktop opener refuses on its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/AppServices.h"
#include "platform/app/RecordingLinkOpener.h"
#ifndef __EMSCRIPTEN__  // the desktop's opener; the browser opens links through the page
#include "platform/app/backend/DesktopLinkOpener.h"
#endif
#include "platform/core/Log.h"

using namespace ww;

namespace {

// Runs one table of links past two gatekeepers: the app services with a recording opener behind
// them, and the desktop opener on its own. Each row says whether the link may open, so both tests
// share a single idea of what is acceptable. The fixture also collects the warnings logged,
// because a refusal must leave exactly one and a successful opening none.
struct LinkCase {
  std::string url;
  bool opens;
};

// Schemes match in any letter case but must match whole, so "httpsx" and "-https" fail. Spaces,
// control characters and bytes beyond ASCII are refused even after a good scheme. The entry with a
// zero byte gives its length, 19 characters of address plus the zero and the "x" making 21, since
// a plain literal would end at the zero.
const std::vector<LinkCase> kLinks = {
    {"https://ok.example/path?q=1", true},
    {"http://ok.example", true},
    {"HTTPS://OK.EXAMPLE/UPPER", true},
    {"HtTp://mixed.example", true},
    {"market://details?id=a.b", true},
    {"itms-apps://itunes.example/app/id123", true},
    {"", false},
    {"https:", false},
    {"javascript:alert(1)", false},
    {"JavaScript:alert(1)", false},
    {"file:///etc/passwd", false},
    {"data:text/html,<b>hi</b>", false},
    {"http://x y", false},
    {"https://ok.example/\nsecond-line", false},
    {"https://ok.example/\r", false},
    {"https://ok.example/\t", false},
    {std::string("https://ok.example/\0x", 21), false},
    {"https://ok.example/\x7f", false},
    {"https://ok.example/caf\xc3\xa9", false},
    {" https://ok.example", false},
    {"httpsx://ok.example", false},
    {"ok.example/no-scheme", false},
    {"://no-scheme.example", false},
    {"-https://ok.example", false},
};

class LinkOpeningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto recording = std::make_unique<RecordingLinkOpener>();
    // Taken before the move, since the services own the opener from then on. The pointer is good
    // for as long as they live.
    opener = recording.get();
    services = std::make_unique<AppServices>(std::move(recording));
    log::setSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  // The sink captures the fixture, so it has to go before the fixture does.
  void TearDown() override { log::setSink(nullptr); }

  RecordingLinkOpener* opener = nullptr;
  std::unique_ptr<AppServices> services;
  std::vector<std::string> warnings;
};

}  // namespace

TEST_F(LinkOpeningTest, OnlyWebAndStoreLinksReachTheOpener) {
  for (const LinkCase& link : kLinks) {
    SCOPED_TRACE("link: \"" + link.url + "\"");
    // The opener and the warning list grow over the whole table, so each link is judged by what it
    // adds.
    const size_t openedBefore = opener->opened().size();
    const size_t warningsBefore = warnings.size();

    EXPECT_EQ(services->openLink(link.url), link.opens);

    if (link.opens) {
      // Stops the test here if nothing was recorded, as back() on an empty list is undefined.
      ASSERT_EQ(opener->opened().size(), openedBefore + 1);
      EXPECT_EQ(opener->opened().back(), link.url);
      EXPECT_EQ(warnings.size(), warningsBefore);
    } else {
      EXPECT_EQ(opener->opened().size(), openedBefore);
      EXPECT_EQ(warnings.size(), warningsBefore + 1);
    }
  }
}

TEST_F(LinkOpeningTest, RefusalLogNeverCarriesRawControlCharacters) {
  // A raw line feed would start what looks like a second log entry, and the escape character would
  // begin a terminal command.
  services->openLink("javascript:x\n[error] forged line\x1b[2J");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].find('\n'), std::string::npos);
  EXPECT_EQ(warnings[0].find('\x1b'), std::string::npos);
}

TEST_F(LinkOpeningTest, AnOpenerThatFailsIsReportedAsNotOpened) {
  opener->setAccepts(false);
  EXPECT_FALSE(services->openLink("https://ok.example"));
  // The attempt is recorded even though the opener reports failure, so the link did get past the
  // checks.
  EXPECT_EQ(opener->opened().size(), 1u);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(LinkOpeningTest, WithoutAnOpenerNothingOpens) {
  AppServices bare(nullptr);
  EXPECT_FALSE(bare.openLink("https://ok.example"));
}

#ifndef __EMSCRIPTEN__
TEST(DesktopLinkOpenerTest, RefusesBadLinksWithoutStartingAnything) {
  // The program would fail loudly if it were ever started.
  DesktopLinkOpener desktop("/nonexistent/ww-link-opener");
  for (const LinkCase& link : kLinks) {
    // An acceptable link would make the opener try to start the program.
    if (link.opens) continue;
    SCOPED_TRACE("link: \"" + link.url + "\"");
    EXPECT_FALSE(desktop.open(link.url));
  }
  // A false result could also mean a failed start; the count shows that none was tried.
  EXPECT_EQ(desktop.launchAttempts(), 0);
}
#endif
