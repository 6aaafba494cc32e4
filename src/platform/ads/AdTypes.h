// The plain values the ad facility trades in: requests, errors, rewards,
// banner size and place, the promotion cards shown as ad content, and the
// views the drawer reads. No behaviour lives here.
#pragma once
#include <string>

#include "platform/core/Math.h"

namespace ww {

// What a load asks for. The offline provider has no targeting, so a default
// request is the only kind there is.
struct AdRequest {};

enum class AdErrorCode {
  InvalidRequest,  // e.g. an empty unit id
  NoFill,          // nothing to show (no promotion cards)
  NetworkError,    // a forced failure from the test hooks
};

struct AdError {
  AdErrorCode code = AdErrorCode::NoFill;
  std::string message;
};

struct AdReward {
  double amount = 1;
  std::string type = "reward";
};

enum class AdSize { SmartBanner };          // full width, height picked from the screen height
enum class AdPosition { Top, Bottom };

// One of the game's own promotions, served as the content of every ad.
struct PromotionCard {
  std::string title;
  std::string subtitle;
  Color colour = Color::white();
  std::string picture;  // image name the drawer looks up
  std::string link;     // opened through AppServices when the card is tapped; may be empty
};

enum class FullScreenAdKind { None, Interstitial, Rewarded };

// What covers the screen now, for the drawer.
struct FullScreenAdView {
  FullScreenAdKind kind = FullScreenAdKind::None;
  PromotionCard card;            // empty when kind is None
  float secondsShown = 0;        // unscaled
  float secondsRemaining = 0;    // rewarded: countdown to the reward; interstitial: to the auto-close, 0 if none
};

// A banner on screen, for the drawer.
struct VisibleBanner {
  PromotionCard card;
  AdPosition position = AdPosition::Bottom;
  int widthPixels = 0;
  int heightPixels = 0;
};

}  // namespace ww
