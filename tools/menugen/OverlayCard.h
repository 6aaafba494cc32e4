// The card every overlay panel is drawn on: centred in the room between the
// status bar and the menu's bottom banner, with a title and, when asked, a
// close button in its corner.
#pragma once
#include <string>

#include "SceneJson.h"
#include "StatusBar.h"
#include "Words.h"

namespace menugen {

class OverlayCard {
 public:
  // The banner's 50 pixels on a 540-pixel-high window, in canvas units: the
  // most of a 16:9 screen it takes.
  static constexpr double kBannerRoom = 67;
  // How far below the screen's middle a card's centre sits.
  static constexpr double kDrop = (StatusBar::kHeight - kBannerRoom) / 2;

  // `closeId`: the overlay the corner button closes ("" for none).
  static Json card(const std::string& id, double width, double height, const Words& title, Json children,
                   const std::string& closeId = "");
  static Json closeButton(const std::string& overlayId);
};

}  // namespace menugen
