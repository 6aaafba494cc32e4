// The platform's own screens over the game, drawn from the ad provider's and
// the game-services client's state: the banner in its place, the interstitial
// (a marked house ad with a close button after a short delay), the rewarded
// video's countdown (closing early pays nothing) and the achievements and
// leaderboard panels. While one of the full-screen ones is up it takes every
// press and key; Escape closes what the close button would. Depends on ads,
// game_services, app and ui; the window owns one.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiOverlay.h"

namespace ww {

class AdProvider;
class AppServices;
class GameServices;

class ServiceOverlay {
 public:
  static constexpr float kCloseDelaySeconds = 2.0f;  // an interstitial's close button waits this long

  // Either source may be null (nothing of it is drawn).
  ServiceOverlay(AdProvider* ads, GameServices* services, const AppServices* app);

  // Lays out this frame's shapes for a framebuffer of width x height pixels.
  void update(int width, int height);
  const UiOverlay& shapes() const { return shapes_; }

  bool modal() const;               // a full-screen ad or a panel is up
  bool covers(Vec2 pixels) const;   // a press here belongs to the overlay
  bool closeShown() const;          // the close button is there to press
  Rect closeButton() const { return close_; }

  // Pointer presses and releases over the overlay; true when it took them.
  bool pointerDown(std::int64_t pointerId, Vec2 pixels);
  bool pointerUp(std::int64_t pointerId, Vec2 pixels);
  bool escape();  // true when something closed
  bool close();   // what the close button does; false when nothing was up
  Event<> closed;  // the player closed what was up (for recording a run)

  // Where the close button sits on a framebuffer of that size.
  static Rect closeButtonRect(int width, int height);

 private:
  bool portuguese() const;
  const char* say(const char* english, const char* portuguese) const { return this->portuguese() ? portuguese : english; }
  void drawBanners();
  void drawFullScreenAd();
  void drawAchievements();
  void drawLeaderboard();
  Rect panelRect() const;
  void drawPanelFrame(const std::string& title);
  void drawCloseButton(const char* label);

  AdProvider* ads_;
  GameServices* services_;
  const AppServices* app_;
  UiOverlay shapes_;
  int width_ = 0, height_ = 0;
  float unit_ = 1;  // pixels per layout unit: 1 on a 720-pixel short side
  Rect close_;
  bool closeShown_ = false;
  std::int64_t pressedPointer_ = -1;
};

}  // namespace ww
