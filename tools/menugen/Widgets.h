// The widget vocabulary every menu panel is written in: objects, pictures,
// labels (fixed texts in both languages, or values the game writes), buttons
// that click with the menu's sound, bars, badges, and overlays that open and
// close as a whole.
#pragma once
#include <string>
#include <vector>

#include "Palette.h"
#include "Place.h"
#include "SceneJson.h"
#include "Words.h"

namespace menugen {

class Widgets {
 public:
  static constexpr const char* kSoundId = "som";  // the scene's SoundManager

  static Json node(const std::string& id, const std::string& name, Json components, Json children = Json::array(),
                   bool active = true);
  static Json image(const std::string& color, const std::string& sprite = "", bool blocksPointer = false);
  static Json fillImage(const std::string& color, const std::string& method = "horizontal");
  static Json text(const std::string& words, double size, const std::string& alignment = "middleCenter",
                   bool bold = false, const std::string& color = Palette::text);
  static Json translated(const Words& words);

  // A fixed text in both languages.
  static Json caption(const std::string& id, const Place& place, const Words& words, double size, bool bold = true,
                      const std::string& alignment = "middleCenter", const std::string& color = Palette::text);
  // A label the game writes (amounts, prices, times): starts with `initial`.
  static Json value(const std::string& id, const Place& place, const std::string& initial, double size,
                    bool bold = true, const std::string& alignment = "middleCenter",
                    const std::string& color = Palette::text);
  static Json icon(const std::string& id, const Place& place, const std::string& sprite,
                   const std::string& tint = "#FFFFFF");
  static Json panel(const std::string& id, const std::string& name, const Place& place, const std::string& color,
                    Json children, const std::string& sprite = "card");

  // A button: a tinted picture that fires `onClick` in order, with children
  // drawn on it (captions, icons, prices).
  static Json button(const std::string& id, const std::string& name, const Place& place, const std::string& color,
                     Json onClick, Json children = Json::array(), const std::string& sprite = "button");
  // A button with one caption filling it.
  static Json textButton(const std::string& id, const std::string& name, const Place& place,
                         const std::string& color, Json onClick, const Words& words, double size = 34);

  // A progress bar: a dark well and the fill image `fillId` inside it.
  static Json bar(const std::string& id, const std::string& fillId, const Place& place, const std::string& fillColor,
                  double inset = 4);
  // A small round marker with a glyph, hidden until the game shows it.
  static Json badge(const std::string& id, const Place& place, const std::string& glyph, bool active = false);

  // A screen over the whole menu: a dim backdrop that keeps clicks from the
  // menu below, and `card` (its content) growing into view when opened.
  //
  // Scene data reaches objects only through operations, and the one that
  // switches an object on and another off is the menu's view switch,
  // TimeLineManager. So every overlay root carries its own TimeLineManager
  // with TelaMain = the overlay and nothing on the other side: IrParaMenu()
  // opens it and IrParaLoja() closes it. A switch with both sides set moves
  // from one screen to another (a chest display back to the box selection).
  static Json overlay(const std::string& id, const std::string& name, Json card, bool active = false);
  static std::string open(const std::string& overlayId);
  static std::string close(const std::string& overlayId);
  // A switch on `holderId` that shows `showId` and hides `hideId`.
  static Json switchTo(const std::string& showId, const std::string& hideId);
  static std::string fireSwitch(const std::string& holderId);

  static std::string select();  // the generic click
  static std::string cancel();  // the generic back
};

}  // namespace menugen
