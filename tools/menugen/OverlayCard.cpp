// Overlay cards: placed between the status bar, which must never hide their
// titles or close buttons, and the banner, which must never hide their
// bottom buttons.
#include "OverlayCard.h"

#include "Palette.h"
#include "StatusBar.h"
#include "Widgets.h"

namespace menugen {

Json OverlayCard::card(const std::string& id, double width, double height, const Words& title, Json children,
                       const std::string& closeId) {
  // The title keeps clear of the close button on both sides, when there is one.
  const double titleWidth = closeId.empty() ? width - 48 : width - 184;
  Json all = Json::array({Widgets::caption("", Place::at(0.5, 0, titleWidth, 60, 0, 14), title, 40)});
  for (Json& c : children) all.push_back(std::move(c));
  if (!closeId.empty()) all.push_back(closeButton(closeId));
  return Widgets::panel(id, id.empty() ? "Cartao" : id, Place::at(0.5, 0.5, width, height, 0, OverlayCard::kDrop),
                        Palette::card, all);
}

Json OverlayCard::closeButton(const std::string& overlayId) {
  return Widgets::button("", "Fechar", Place::at(1, 0, 80, 80, -12, 10), Palette::danger,
                         Json::array({Widgets::cancel(), Widgets::close(overlayId)}),
                         Json::array({Widgets::icon("", Place::fill(18), "icon/close")}), "card");
}

}  // namespace menugen
