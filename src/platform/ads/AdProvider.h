// The offline ad service. Owns: banner and interstitial handles, the one rewarded
// video, the game's promotion cards as their content, load timing, what covers the
// screen, and delivering every ad notification in frame() on unscaled time (ads
// run while the game is paused). Not drawing, opening links (AppServices) or any
// network: nothing is sent and unit ids are never checked remotely. Depends on core, app.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

namespace ww {

// The runner adds it: engine.addSystem<AdProvider>(engine, cards). Game calls
// (load, show, close, click) change state at once; their notifications wait
// for the next frame(), in the order they happened.
class AdProvider final : public EngineSystem, public Object {
 public:
  explicit AdProvider(Engine& engine, std::vector<PromotionCard> cards = {});
  ~AdProvider() override;

  // ---- content -------------------------------------------------------------
  void setCards(std::vector<PromotionCard> cards);  // served in turn, one per successful load
  const std::vector<PromotionCard>& cards() const { return cards_; }
  void setScreenSize(int widthPixels, int heightPixels);  // for smart banner sizes; 720 x 1280 at start
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  int smartBannerHeight() const;  // 32 up to 400 px of screen height, 50 up to 720, 90 above

  // ---- ads -----------------------------------------------------------------
  std::shared_ptr<BannerAd> createBanner(std::string unitId, AdSize size, AdPosition position);
  std::shared_ptr<InterstitialAd> createInterstitial(std::string unitId);
  RewardedVideo& rewardedVideo() { return *rewarded_; }  // the same one for the whole run

  // ---- what the drawer shows and the player does -----------------------------
  std::vector<VisibleBanner> visibleBanners() const;  // in creation order
  FullScreenAdView fullScreenAd() const;
  bool closeFullScreenAd();  // the close button; false when nothing is up
  bool clickFullScreenAd();  // opens the card's link; leavingApplication if it opened

  // ---- options -------------------------------------------------------------
  void setIOSPauseOnBackground(bool pause) { iosPauseOnBackground_ = pause; }  // kept for the platform, no effect here
  bool iosPauseOnBackground() const { return iosPauseOnBackground_; }
  void setInterstitialAutoCloseSeconds(float seconds);  // 0 (the default): up until closed
  void setRewardedCountdownSeconds(float seconds);      // 5 at start; at least 0
  void setReward(AdReward reward) { reward_ = std::move(reward); }  // what a finished video pays

  // ---- test hooks ----------------------------------------------------------
  void setFailAllLoads(bool fail) { failAllLoads_ = fail; }  // every later load answers failedToLoad
  void failNextLoads(int count);                             // the next count loads fail
  void setInstantLoads(bool instant) { instantLoads_ = instant; }  // loads answer on the next frame()
  float loadDelaySeconds(uint64_t loadIndex) const;          // the delay the n-th load waits (0.5 to 1.5 s)

  void frame(Engine& engine) override;

 private:
  friend class AdUnit;
  friend class InterstitialAd;
  friend class RewardedVideo;

  struct PendingLoad;
  struct Outcome;

  double now() const;
  Outcome decideOutcome(const AdUnit& unit);
  void requestLoad(AdUnit& unit);
  bool present(AdUnit& unit, FullScreenAdKind kind);
  // Queues one notification of unit for the next delivery; the unit is held
  // until then, so a handle dropped meanwhile still hears what was due.
  template <class Owner, class... EventArgs, class... Values>
  void postTo(std::type_identity_t<Owner>& unit, AdEvent<EventArgs...> Owner::*event, Values... values);
  void completeDueLoads();
  void advanceFullScreen();
  void payReward();
  void takeDown();
  void deliverPosted();

  Engine& engine_;
  std::vector<PromotionCard> cards_;
  size_t nextCard_ = 0;
  int screenWidth_ = 720, screenHeight_ = 1280;

  std::vector<std::unique_ptr<PendingLoad>> pendingLoads_;
  uint64_t loadsRequested_ = 0;
  std::vector<std::function<void()>> posted_;
  std::vector<std::weak_ptr<BannerAd>> banners_;
  std::shared_ptr<RewardedVideo> rewarded_;

  std::shared_ptr<AdUnit> showing_;  // kept alive while up, even if the game let go of it
  FullScreenAdKind showingKind_ = FullScreenAdKind::None;
  PromotionCard showingCard_;
  double shownAt_ = 0;

  bool iosPauseOnBackground_ = false;
  float interstitialAutoClose_ = 0;
  float rewardedCountdown_ = 5;
  AdReward reward_;
  bool failAllLoads_ = false;
  int failNextLoads_ = 0;
  bool instantLoads_ = false;
};

// The AdProvider of the current engine, or null when there is none.
AdProvider* ads();

}  // namespace ww
