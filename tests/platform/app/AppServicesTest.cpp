// Quality levels and their notification, the platform kind, vibration, the
// debug-log switch and reaching the services through the current engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace ww;

// Checks the app services one concern at a time, each test building its own object with no link
// opener. Quality changes are validated, stored and then announced to subscribers before the
// setter returns. The log sink and the log switch are shared by the whole process, so a test that
// changes them puts them back before it ends. The last test reaches the services through the
// engine instead of directly.
TEST(QualityLevelTest, StartsAtMediumAndNotifiesOnlyRealChanges) {
  AppServices services(nullptr);
  std::vector<int> heard;
  services.qualityLevelChanged.subscribe([&](int level) { heard.push_back(level); });

  EXPECT_EQ(services.qualityLevel(), AppServices::kQualityMedium);
  EXPECT_TRUE(services.setQualityLevel(AppServices::kQualityHigh));
  // Asking for the level already in force succeeds but is not announced, so three accepted calls
  // give two entries.
  EXPECT_TRUE(services.setQualityLevel(AppServices::kQualityHigh));
  EXPECT_TRUE(services.setQualityLevel(AppServices::kQualityLow));
  EXPECT_EQ(services.qualityLevel(), AppServices::kQualityLow);
  EXPECT_EQ(heard, (std::vector<int>{AppServices::kQualityHigh, AppServices::kQualityLow}));
}

TEST(QualityLevelTest, HandlerSeesTheNewLevelAsCurrent) {
  AppServices services(nullptr);
  // Not a valid level, so it would remain if the handler did not run.
  int seenInside = -1;
  services.qualityLevelChanged.subscribe([&](int) { seenInside = services.qualityLevel(); });
  services.setQualityLevel(AppServices::kQualityHigh);
  EXPECT_EQ(seenInside, AppServices::kQualityHigh);
}

TEST(QualityLevelTest, OutOfRangeLevelsAreRefusedAndChangeNothing) {
  AppServices services(nullptr);
  int notifications = 0;
  services.qualityLevelChanged.subscribe([&](int) { ++notifications; });
  // Swallows whatever the refused calls log, to keep it out of the test output.
  log::setSink([](LogLevel, std::string_view) {});
  EXPECT_FALSE(services.setQualityLevel(-1));
  // Levels stop one below the count, so the count itself is the first value too high.
  EXPECT_FALSE(services.setQualityLevel(AppServices::qualityLevelCount()));
  log::setSink(nullptr);
  EXPECT_EQ(services.qualityLevel(), AppServices::kQualityMedium);
  EXPECT_EQ(notifications, 0);
}

TEST(QualityLevelTest, LevelsAreNamedLowToHigh) {
  ASSERT_EQ(AppServices::qualityLevelCount(), 3);
  EXPECT_EQ(AppServices::qualityLevelName(AppServices::kQualityLow), "Low");
  EXPECT_EQ(AppServices::qualityLevelName(AppServices::kQualityMedium), "Medium");
  EXPECT_EQ(AppServices::qualityLevelName(AppServices::kQualityHigh), "High");
  // Names outside the range come back empty. With three levels, 3 is just past the top.
  EXPECT_EQ(AppServices::qualityLevelName(3), "");
  EXPECT_EQ(AppServices::qualityLevelName(-1), "");
}

TEST(PlatformKindTest, DesktopSaysOtherUntilToldAndNamesParse) {
  AppServices services(nullptr);
  EXPECT_EQ(services.platform(), PlatformKind::Other);
  services.setPlatform(PlatformKind::IOS);
  EXPECT_EQ(services.platform(), PlatformKind::IOS);

  EXPECT_EQ(parsePlatformKind("android"), PlatformKind::Android);
  // Letter case does not matter when parsing.
  EXPECT_EQ(parsePlatformKind("IOS"), PlatformKind::IOS);
  EXPECT_EQ(parsePlatformKind("other"), PlatformKind::Other);
  // An unknown name gives no value rather than Other, so a caller can tell a typo from a
  // deliberate "other".
  EXPECT_EQ(parsePlatformKind("windows"), std::nullopt);
  EXPECT_EQ(parsePlatformKind(""), std::nullopt);
}

TEST(AppServicesTest, VibrationIsCounted) {
  AppServices services(nullptr);
  services.vibrate();
  services.vibrate();
  EXPECT_EQ(services.vibrationCount(), 2);
}

TEST(AppServicesTest, DisablingTheDebugLogSilencesLaterLines) {
  std::vector<std::string> lines;
  // Each line is copied into a string because the view need not outlive the call. The sink refers
  // to the local list, so it must be removed before the list goes away.
  log::setSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  AppServices services(nullptr);
  log::info("before");
  services.disableDebugLog();
  log::info("after");
  // The switch silences errors too, not just informational lines.
  log::error("after too");
  // The switch is global and would otherwise leave the log silent for the tests that follow.
  log::setEnabled(true);
  log::setSink(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"before"}));
}

TEST(AppServicesTest, VersionTextComesFromTheBuild) {
  AppServices services(nullptr);
  EXPECT_FALSE(services.versionText().empty());
  EXPECT_EQ(services.versionText().find('@'), std::string_view::npos);  // the template was filled in
}

TEST(AppServicesTest, ReachedThroughTheCurrentEngineOnlyWhenRegistered) {
  EXPECT_EQ(app(), nullptr);
  Engine engine;
  // An engine exists now but has no such service, which must also give null rather than fail.
  EXPECT_EQ(app(), nullptr);
  AppServices services(nullptr);
  // The engine takes a plain pointer, and the lookup gives back that same object.
  engine.setService<AppServices>(&services);
  EXPECT_EQ(app(), &services);
}
