// The offline provider: load outcomes and timing, the full-screen slot and
// its clocks, and the queue that delivers notifications once per frame.
#include "platform/ads/AdProvider.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ww {

// Simulates an ad service without a network. A load request gets its outcome at once and its
// answer after a delay; a loaded unit can then take the single full-screen slot, which is left by
// a clock or by the close button. State changes are immediate, while notifications go into one
// queue as closures. frame() finishes due loads, advances the slot and then empties the queue, so
// what the first two steps post is heard in the same frame.
struct AdProvider::Outcome {
  bool succeeded = false;
  PromotionCard card;
  AdError error;
};

// A load waiting for its time; the outcome is already settled and is merely held back until dueAt.
struct AdProvider::PendingLoad {
  std::weak_ptr<AdUnit> unit;  // a handle the game drops takes its load with it
  double dueAt = 0;
  Outcome outcome;
};

namespace {

constexpr double kBaseLoadDelay = 0.5;
constexpr double kLoadDelayStep = 0.25;
constexpr uint64_t kLoadDelaySteps = 5;  // 0.5, 0.75, ... 1.5 s, then round again

}  // namespace

AdProvider::AdProvider(Engine& engine, std::vector<PromotionCard> cards)
    : engine_(engine), cards_(std::move(cards)), rewarded_(new RewardedVideo(*this)) {}

// Defined here because destroying pendingLoads_ needs the complete PendingLoad, which the header
// only declares.
AdProvider::~AdProvider() = default;

double AdProvider::now() const { return engine_.time().unscaledTime(); }

void AdProvider::setCards(std::vector<PromotionCard> cards) {
  cards_ = std::move(cards);
  // The new list may be shorter or in another order, so serving starts again at its first card.
  // Loads already pending keep the card they were given.
  nextCard_ = 0;
}

void AdProvider::setScreenSize(int widthPixels, int heightPixels) {
  screenWidth_ = std::max(0, widthPixels);
  screenHeight_ = std::max(0, heightPixels);
}

int AdProvider::smartBannerHeight() const {
  if (screenHeight_ <= 400) return 32;
  if (screenHeight_ <= 720) return 50;
  return 90;
}

std::shared_ptr<BannerAd> AdProvider::createBanner(std::string unitId, AdSize size, AdPosition position) {
  // The list holds weak references and never keeps a banner alive; entries of dropped banners are
  // cleared out whenever a new one is made.
  std::erase_if(banners_, [](const std::weak_ptr<BannerAd>& b) { return b.expired(); });
  std::shared_ptr<BannerAd> banner(new BannerAd(*this, std::move(unitId), size, position));
  banners_.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> AdProvider::createInterstitial(std::string unitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(*this, std::move(unitId)));
}

void AdProvider::setInterstitialAutoCloseSeconds(float seconds) { interstitialAutoClose_ = std::max(0.0f, seconds); }

void AdProvider::setRewardedCountdownSeconds(float seconds) { rewardedCountdown_ = std::max(0.0f, seconds); }

void AdProvider::failNextLoads(int count) { failNextLoads_ = std::max(0, count); }

float AdProvider::loadDelaySeconds(uint64_t loadIndex) const {
  // Index 4 waits 0.5 + 0.25 * 4 = 1.5 s, index 5 is back at 0.5 s, and index 7 waits 1.0 s.
  return static_cast<float>(kBaseLoadDelay + kLoadDelayStep * static_cast<double>(loadIndex % kLoadDelaySteps));
}

// ---- loads -------------------------------------------------------------------

// Decided when asked, so the test hooks count requests, not answers.
AdProvider::Outcome AdProvider::decideOutcome(const AdUnit& unit) {
  auto failure = [](AdErrorCode code, std::string message) {
    Outcome outcome;
    outcome.error = {code, std::move(message)};
    return outcome;
  };
  // The order of checks matters: a request refused for an empty id or by failAllLoads_ does not
  // use up one of the failNextLoads_.
  if (unit.unitId().empty()) return failure(AdErrorCode::InvalidRequest, "the ad unit id is empty");
  if (failAllLoads_) return failure(AdErrorCode::NetworkError, "every load is set to fail");
  if (failNextLoads_ > 0) {
    --failNextLoads_;
    return failure(AdErrorCode::NetworkError, "this load was set to fail");
  }
  if (cards_.empty()) return failure(AdErrorCode::NoFill, "there is no promotion to show");
  Outcome outcome;
  outcome.succeeded = true;
  // The index moves on only here, so failed loads skip no card. With three cards, the fourth
  // success gets the first one again.
  outcome.card = cards_[nextCard_++ % cards_.size()];
  return outcome;
}

void AdProvider::requestLoad(AdUnit& unit) {
  auto pending = std::make_unique<PendingLoad>();
  pending->unit = unit.shared_from_this();
  // Uses the request count before it is raised, so the first load has index 0. Failing loads wait
  // just as long as successful ones.
  pending->dueAt = now() + (instantLoads_ ? 0.0 : loadDelaySeconds(loadsRequested_));
  pending->outcome = decideOutcome(unit);
  ++loadsRequested_;
  pendingLoads_.push_back(std::move(pending));
}

void AdProvider::completeDueLoads() {
  const double time = now();
  // Stable, so loads due in the same frame are answered in the order they were requested, and the
  // waiting ones keep their order too.
  auto firstNotDue = std::stable_partition(pendingLoads_.begin(), pendingLoads_.end(),
                                           [time](const auto& load) { return load->dueAt <= time; });
  std::vector<std::unique_ptr<PendingLoad>> due;
  std::move(pendingLoads_.begin(), firstNotDue, std::back_inserter(due));
  pendingLoads_.erase(pendingLoads_.begin(), firstNotDue);

  for (auto& load : due) {
    std::shared_ptr<AdUnit> unit = load->unit.lock();
    if (!unit) continue;
    // Cleared before the silenced check, so a silenced unit does not stay marked as loading.
    unit->loading_ = false;
    if (unit->silenced()) continue;
    if (!load->outcome.succeeded) {
      unit->loaded_ = false;
      log::info(fmt::format("ads: unit \"{}\" failed to load: {}", unit->unitId(), load->outcome.error.message));
      postTo(*unit, &AdUnit::failedToLoad, load->outcome.error);
      continue;
    }
    unit->card_ = std::move(load->outcome.card);
    unit->loaded_ = true;
    postTo(*unit, &AdUnit::loaded);
  }
}

// ---- the full-screen slot ----------------------------------------------------------

bool AdProvider::present(AdUnit& unit, FullScreenAdKind kind) {
  // There is one slot for both kinds; a second ad is refused, not queued, and keeps its loaded
  // state.
  if (showingKind_ != FullScreenAdKind::None) {
    log::warning(fmt::format("ads: unit \"{}\" not shown: another full-screen ad is up", unit.unitId()));
    return false;
  }
  showing_ = unit.shared_from_this();
  showingKind_ = kind;
  // A copy, so the ad on screen keeps its card if the unit loads another one meanwhile.
  showingCard_ = unit.card_;
  shownAt_ = now();
  // Showing uses up the load; the unit must load again before it counts as loaded.
  unit.loaded_ = false;
  if (kind == FullScreenAdKind::Interstitial) {
    postTo(static_cast<InterstitialAd&>(unit), &InterstitialAd::opening);
    return true;
  }
  postTo(*rewarded_, &RewardedVideo::opening);
  postTo(*rewarded_, &RewardedVideo::started);
  return true;
}

FullScreenAdView AdProvider::fullScreenAd() const {
  FullScreenAdView view;
  if (showingKind_ == FullScreenAdKind::None) return view;
  view.kind = showingKind_;
  view.card = showingCard_;
  view.secondsShown = static_cast<float>(now() - shownAt_);
  const float limit = showingKind_ == FullScreenAdKind::Rewarded ? rewardedCountdown_ : interstitialAutoClose_;
  // A limit of 0 means no clock and reads as 0 remaining. With a limit of 5, 3.5 s shown leaves
  // 1.5, and later times stop at 0.
  view.secondsRemaining = limit > 0 ? std::max(0.0f, limit - view.secondsShown) : 0.0f;
  return view;
}

void AdProvider::payReward() { postTo(*rewarded_, &RewardedVideo::rewarded, reward_); }

// Callers make sure an ad is up. The closing notification is posted first because it needs
// showing_ and showingKind_, which are then cleared to free the slot for the next present().
void AdProvider::takeDown() {
  if (showingKind_ == FullScreenAdKind::Interstitial)
    postTo(static_cast<InterstitialAd&>(*showing_), &InterstitialAd::closed);
  else
    postTo(*rewarded_, &RewardedVideo::closed);
  showing_.reset();
  showingKind_ = FullScreenAdKind::None;
  showingCard_ = {};
}

void AdProvider::advanceFullScreen() {
  if (showingKind_ == FullScreenAdKind::None) return;
  const double shown = now() - shownAt_;
  if (showingKind_ == FullScreenAdKind::Rewarded && shown >= rewardedCountdown_) {
    // The reward is posted before takeDown() posts closed, so handlers hear of the payment first.
    payReward();
    takeDown();
    return;
  }
  if (showingKind_ == FullScreenAdKind::Interstitial && interstitialAutoClose_ > 0 && shown >= interstitialAutoClose_)
    takeDown();
}

bool AdProvider::closeFullScreenAd() {
  if (showingKind_ == FullScreenAdKind::None) return false;
  // A countdown that already reached zero was earned, even if the close
  // comes before the frame that would have paid it.
  if (showingKind_ == FullScreenAdKind::Rewarded && now() - shownAt_ >= rewardedCountdown_) payReward();
  // With a countdown of 5 s, closing at 4 s gives closed alone; closing at 5 s gives rewarded,
  // then closed.
  takeDown();
  return true;
}

bool AdProvider::clickFullScreenAd() {
  if (showingKind_ == FullScreenAdKind::None) return false;
  AppServices* services = app();
  if (!services) {
    log::warning("ads: no app services to open the card's link");
    return false;
  }
  // The notification follows only if the link opened. The ad stays up either way, and its clock
  // keeps running.
  if (!services->openLink(showingCard_.link)) return false;
  if (showingKind_ == FullScreenAdKind::Interstitial)
    postTo(static_cast<InterstitialAd&>(*showing_), &InterstitialAd::leavingApplication);
  else
    postTo(*rewarded_, &RewardedVideo::leavingApplication);
  return true;
}

std::vector<VisibleBanner> AdProvider::visibleBanners() const {
  std::vector<VisibleBanner> visible;
  for (const auto& weak : banners_) {
    std::shared_ptr<BannerAd> banner = weak.lock();
    if (!banner || !banner->isVisible()) continue;
    visible.push_back({banner->card(), banner->position(), screenWidth_, smartBannerHeight()});
  }
  return visible;
}

// ---- delivery -------------------------------------------------------------------

template <class Owner, class... EventArgs, class... Values>
void AdProvider::postTo(std::type_identity_t<Owner>& unit, AdEvent<EventArgs...> Owner::*event, Values... values) {
  // The closure owns a reference, so the unit outlives its queued notification; values are stored
  // as copies.
  std::shared_ptr<AdUnit> held = unit.shared_from_this();
  posted_.push_back([held, event, values...] {
    // Asked at delivery, not at posting, so a unit silenced in between drops what was still
    // queued.
    if (held->silenced()) return;
    (static_cast<Owner&>(*held).*event).emit(values...);
  });
}

void AdProvider::deliverPosted() {
  // Anything a handler posts waits for the next frame, so a handler that
  // reloads or shows cannot keep this loop going.
  std::vector<std::function<void()>> deliveries;
  deliveries.swap(posted_);
  for (auto& deliver : deliveries) deliver();
}

void AdProvider::frame(Engine& /*engine*/) {
  completeDueLoads();
  advanceFullScreen();
  deliverPosted();
}

AdProvider* ads() {
  Engine* engine = Engine::current();
  return engine ? engine->system<AdProvider>() : nullptr;
}

}  // namespace ww
