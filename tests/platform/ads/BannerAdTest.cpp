// Banners: shown once loaded, hidden and shown again, destroyed for good,
// sized by the screen, and the iOS pause option kept.
#include "AdTestFixture.h"

using namespace ww;
using ww::testing::AdTest;

// Follows banners from load to removal through the provider's list of visible banners, which is
// what counts as being on screen. A banner enters the list once its load is answered, leaves it on
// hide, destroy or when its handle is dropped, and returns on show without a new load. After
// destroy, neither a pending answer nor a new load has any effect.
TEST_F(AdTest, BannerAppearsOnceLoadedAndFollowsHideShowDestroy) {
  auto banner = provider.createBanner("banner-1", AdSize::SmartBanner, AdPosition::Bottom);
  int loads = 0;
  banner->loaded.add([&] { ++loads; });
  banner->load({});
  EXPECT_TRUE(provider.visibleBanners().empty());
  run(2);
  ASSERT_EQ(provider.visibleBanners().size(), 1u);
  VisibleBanner shown = provider.visibleBanners()[0];
  EXPECT_EQ(shown.card.title, "Tornado Cup");
  EXPECT_EQ(shown.position, AdPosition::Bottom);
  EXPECT_EQ(shown.widthPixels, 720);
  EXPECT_EQ(shown.heightPixels, 90);

  banner->hide();
  EXPECT_TRUE(provider.visibleBanners().empty());
  EXPECT_TRUE(banner->isLoaded());
  banner->show();
  EXPECT_EQ(provider.visibleBanners().size(), 1u);

  banner->load({});  // a refresh, then destroyed before it answers
  banner->destroy();
  run(2);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(provider.visibleBanners().empty());
  banner->load({});
  run(2);
  EXPECT_EQ(loads, 1);
}

TEST_F(AdTest, ABannerTheGameDropsLeavesTheScreen) {
  auto banner = provider.createBanner("banner-1", AdSize::SmartBanner, AdPosition::Top);
  banner->load({});
  run(2);
  ASSERT_EQ(provider.visibleBanners().size(), 1u);
  // This was the game's only handle, and the provider must not keep the banner on screen without
  // it.
  banner.reset();
  EXPECT_TRUE(provider.visibleBanners().empty());
}

TEST_F(AdTest, SmartBannerHeightFollowsTheScreenHeight) {
  struct SizeCase {
    int height;
    int bannerHeight;
  };
  // Each pair sits on both sides of a limit: up to 400 pixels gives 32, up to 720 gives 50, and
  // anything taller 90.
  const SizeCase cases[] = {{320, 32}, {400, 32}, {401, 50}, {720, 50}, {721, 90}, {2400, 90}};
  auto banner = provider.createBanner("b", AdSize::SmartBanner, AdPosition::Bottom);
  for (const SizeCase& c : cases) {
    // The banner already exists, so its size must follow the current screen and not the one it was
    // created on.
    provider.setScreenSize(1080, c.height);
    EXPECT_EQ(banner->heightPixels(), c.bannerHeight) << "screen height " << c.height;
    EXPECT_EQ(banner->widthPixels(), 1080);
  }
}

TEST_F(AdTest, ThePauseOnBackgroundOptionIsKept) {
  EXPECT_FALSE(provider.iosPauseOnBackground());
  provider.setIOSPauseOnBackground(true);
  EXPECT_TRUE(provider.iosPauseOnBackground());
}

TEST_F(AdTest, TheProviderIsReachedThroughTheCurrentEngine) { EXPECT_EQ(ads(), &provider); }
