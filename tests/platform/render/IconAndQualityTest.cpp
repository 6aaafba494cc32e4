// Sprite names to icons (whole words or their plurals, a few stems, both
// languages), every icon a real shape, and the quality table.
#include <gtest/gtest.h>

#include "platform/render/IconKind.h"
#include "platform/render/QualityProfile.h"

namespace ww {
namespace {

TEST(IconKind, SpriteNamesPickIconsByWord) {
  const struct {
    const char* sprite;
    std::optional<IconKind> icon;
  } cases[] = {
      {"icon_coin", IconKind::coin},     {"moedas", IconKind::coin},         {"btnPlay", IconKind::play},
      {"btn_pause", IconKind::pause},    {"perk_time", IconKind::clock},     {"perk_speed", IconKind::bolt},
      {"perk_size", IconKind::grow},     {"double_coins", IconKind::coin},   {"tutorial_drag", IconKind::drag},
      {"level_badge", IconKind::star},   {"ImgCadeado", IconKind::lock},     {"xp", IconKind::star},
      {"loading", std::nullopt},         {"bookmark", std::nullopt},         {"card", std::nullopt},
      {"", std::nullopt},                {"ad_banner", IconKind::play},      {"x", IconKind::close},
      {"card_background", std::nullopt}, {"backButton", IconKind::arrowLeft}, {"icone_configuracoes", IconKind::gear},
      {"missoes", IconKind::list},       {"bombaAtomica", IconKind::nuke},
  };
  for (const auto& c : cases) EXPECT_EQ(iconForSprite(c.sprite), c.icon) << c.sprite;
}

TEST(IconKind, EveryIconHasAnInsideAndAClearBorder) {
  for (int i = 0; i < kIconKindCount; ++i) {
    const IconKind kind = static_cast<IconKind>(i);
    int inside = 0;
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
  EXPECT_EQ(low.shadows, ShadowMode::none);
  EXPECT_EQ(medium.shadows, ShadowMode::planar);
  EXPECT_EQ(high.shadows, ShadowMode::mapped);
  EXPECT_FLOAT_EQ(low.particleBudget, 0.25f);
  EXPECT_FLOAT_EQ(medium.particleBudget, 0.6f);
  EXPECT_FLOAT_EQ(high.particleBudget, 1.0f);
  EXPECT_LT(low.attractedParticles, medium.attractedParticles);
  EXPECT_LT(medium.attractedParticles, high.attractedParticles);
  EXPECT_EQ(QualityProfile::forLevel(-3).level, 0);
  EXPECT_EQ(QualityProfile::forLevel(7).level, 2);
}

}  // namespace
}  // namespace ww
