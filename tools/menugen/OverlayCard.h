// The card every overlay panel is drawn on: centred in the room below the
// status bar, with a title and, when asked, a close button in its corner.
#pragma once
#include <string>

#include "SceneJson.h"
#include "Words.h"

namespace menugen {

class OverlayCard {
 public:
  // `closeId`: the overlay the corner button closes ("" for none).
  static Json card(const std::string& id, double width, double height, const Words& title, Json children,
                   const std::string& closeId = "");
  static Json closeButton(const std::string& overlayId);
};

}  // namespace menugen
