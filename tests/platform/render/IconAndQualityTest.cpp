// Icons by their exact names only, every icon a real shape, and the quality
// table.
#include <gtest/gtest.h>

#include "platform/render/IconKind.h"
#include "platform/render/QualityProfile.h"

namespace ww {
namespace {

// Runs through the icon kinds by number and checks that names lead back to their kinds and that
// each distance function describes a usable shape, then pins the values QualityProfile gives per
// level. The loops cast 0 to kIconKindCount - 1 to IconKind, so the enum has to stay contiguous
// from 0.
TEST(IconKind, IconsAreFoundByTheirExactNamesOnly) {
  for (int i = 0; i < kIconKindCount; ++i) {
    const IconKind kind = static_cast<IconKind>(i);
    EXPECT_EQ(iconNamed(iconName(kind)), kind) << iconName(kind);
  }
  EXPECT_EQ(iconNamed("arrowLeft"), IconKind::arrowLeft);
  // Nothing is guessed from words, plurals, case or other languages.
  for (const char* name : {"coins", "moeda", "Coin", "icon_coin", "btnPlay", "", "card", "arrowleft"})
    EXPECT_EQ(iconNamed(name), std::nullopt) << name;
}

TEST(IconKind, EveryIconHasAnInsideAndAClearBorder) {
  for (int i = 0; i < kIconKindCount; ++i) {
    const IconKind kind = static_cast<IconKind>(i);
    int inside = 0;
    // The grid has 41 * 41 = 1681 points from -1 to 1 in steps of 0.05, and a negative distance
    // means inside. More than 100 hits rules out an empty or tiny shape, fewer than 1681 one that
    // fills the square.
    for (int y = -20; y <= 20; ++y)
      for (int x = -20; x <= 20; ++x)
        if (iconDistance(kind, Vec2(x, y) / 20.0f) < 0) ++inside;
    EXPECT_GT(inside, 100) << "icon " << i;
    EXPECT_LT(inside, 41 * 41) << "icon " << i;
    for (Vec2 corner : {Vec2(-1.2f, -1.2f), Vec2(1.2f, 1.2f), Vec2(-1.2f, 1.2f), Vec2(1.2f, -1.2f)})
      EXPECT_GT(iconDistance(kind, corner), 0) << "icon " << i;
  }
}

TEST(QualityProfile, EachLevelChangesResolutionShadowsAndParticles) {
  const QualityProfile low = QualityProfile::forLevel(0), medium = QualityProfile::forLevel(1),
                       high = QualityProfile::forLevel(2);
  EXPECT_FLOAT_EQ(low.resolutionScale, 0.6f);
  EXPECT_FLOAT_EQ(medium.resolutionScale, 0.85f);
  EXPECT_FLOAT_EQ(high.resolutionScale, 1.0f);
  EXPECT_FALSE(low.smoothStretch) << "Low takes the nearest scene pixel";
  EXPECT_TRUE(medium.smoothStretch);
  EXPECT_EQ(low.shadows, ShadowMode::none);
  EXPECT_EQ(medium.shadows, ShadowMode::planar);
  EXPECT_EQ(high.shadows, ShadowMode::mapped);
  EXPECT_FLOAT_EQ(low.particleBudget, 0.25f);
  EXPECT_FLOAT_EQ(medium.particleBudget, 0.6f);
  EXPECT_FLOAT_EQ(high.particleBudget, 1.0f);
  // Only the order is fixed here, so the counts can be tuned as long as they rise with the level.
  EXPECT_LT(low.attractedParticles, medium.attractedParticles);
  EXPECT_LT(medium.attractedParticles, high.attractedParticles);
  // Levels out of range are clamped to the nearest end: -3 becomes 0 and 7 becomes 2.
  EXPECT_EQ(QualityProfile::forLevel(-3).level, 0);
  EXPECT_EQ(QualityProfile::forLevel(7).level, 2);
}

}  // namespace
}  // namespace ww
