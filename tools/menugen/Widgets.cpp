// Widget building blocks: the component forms every panel is written in,
// and the bindings that open, close and switch screens.
#include "Widgets.h"

#include "../shared/SceneNode.h"
#include "Palette.h"

namespace menugen {

// Every widget here ends in this call. An empty id is for objects that nothing refers to; the name
// is still given.
Json Widgets::node(const std::string& id, const std::string& name, Json components, Json children, bool active) {
  return scenetext::sceneNode(id, name, std::move(components), std::move(children), active);
}

// Sprite and pointer blocking are written only when set, so a plain colour image has no sprite key
// at all.
Json Widgets::image(const std::string& color, const std::string& sprite, bool blocksPointer) {
  Json i = {{"type", "Image"}};
  if (!sprite.empty()) i["sprite"] = sprite;
  i["color"] = color;
  if (blocksPointer) i["blocksPointer"] = true;
  return i;
}

// Starts empty; the owner of the node's id raises fillAmount at run time.
Json Widgets::fillImage(const std::string& color, const std::string& method) {
  return {{"type", "Image"}, {"color", color}, {"fillMethod", method}, {"fillAmount", 0}};
}

Json Widgets::text(const std::string& words, double size, const std::string& alignment, bool bold,
                   const std::string& color) {
  Json t = {{"type", "Text"}, {"text", words}, {"color", color}, {"fontSize", SceneJson::num(size)},
            {"alignment", alignment}};
  if (bold) t["bold"] = true;
  return t;
}

Json Widgets::translated(const Words& words) {
  return {{"type", "TranslateText"}, {"PalavraPortugues", words.pt}, {"PalavraIngles", words.en}};
}

// The text starts in Portuguese, and the translation component beside it carries both wordings for
// the running game. With an empty id the object gets a generic name but still no id.
Json Widgets::caption(const std::string& id, const Place& place, const Words& words, double size, bool bold,
                      const std::string& alignment, const std::string& color) {
  return node(id, id.empty() ? "Rotulo" : id,
              Json::array({place.json(), text(words.pt, size, alignment, bold, color), translated(words)}));
}

// Has no translation component, so no fixed wording competes with what the game writes. The id is
// also the name, so it should not be empty.
Json Widgets::value(const std::string& id, const Place& place, const std::string& initial, double size, bool bold,
                    const std::string& alignment, const std::string& color) {
  return node(id, id, Json::array({place.json(), text(initial, size, alignment, bold, color)}));
}

Json Widgets::icon(const std::string& id, const Place& place, const std::string& sprite, const std::string& tint) {
  return node(id, id.empty() ? "Icone" : id, Json::array({place.json(), image(tint, sprite)}));
}

Json Widgets::panel(const std::string& id, const std::string& name, const Place& place, const std::string& color,
                    Json children, const std::string& sprite) {
  return node(id, name, Json::array({place.json(), image(color, sprite)}), std::move(children));
}

// Children are drawn over the button's picture. onClick is an array of operation strings such as
// those from open(), close() and select().
Json Widgets::button(const std::string& id, const std::string& name, const Place& place, const std::string& color,
                     Json onClick, Json children, const std::string& sprite) {
  Json components = Json::array({place.json(), image(color, sprite), {{"type", "Button"}, {"onClick", std::move(onClick)}}});
  return node(id, name, std::move(components), std::move(children));
}

Json Widgets::textButton(const std::string& id, const std::string& name, const Place& place, const std::string& color,
                         Json onClick, const Words& words, double size) {
  return button(id, name, place, color, std::move(onClick), Json::array({caption("", Place::fill(6), words, size)}));
}

// The fill is a child of the well, inset on each side so a dark rim stays visible: the 186 x 20
// level bar with inset 3 has a fill of 180 x 14 when full.
Json Widgets::bar(const std::string& id, const std::string& fillId, const Place& place, const std::string& fillColor,
                  double inset) {
  return node(id, id, Json::array({place.json(), image(Palette::well, "bar")}),
              Json::array({node(fillId, fillId, Json::array({Place::fill(inset).json(), fillImage(fillColor)}))}));
}

// The glyph is sized from the badge, 0.6 of its height, so a badge 40 high gets a 24 unit mark.
Json Widgets::badge(const std::string& id, const Place& place, const std::string& glyph, bool active) {
  return node(id, id, Json::array({place.json(), image(Palette::badge, "badge/dot")}),
              Json::array({node("", "Marca", Json::array({Place::fill().json(), text(glyph, place.height() * 0.6, "middleCenter", true)}))}),
              active);
}

// Builds the root with its own switch, the backdrop and the card. The id must be unique and not
// empty, because the switch refers back to the root through it.
Json Widgets::overlay(const std::string& id, const std::string& name, Json card, bool active) {
  // Added to the card and not the root, so the card grows while the backdrop covers the screen at
  // once. The card must already be a node with a components list, as panel() and node() return.
  card["components"].push_back({{"type", "TweenerAnimation"}, {"tipoAnim", "easeOutBack"}, {"durationOfAnim", 0.3}});
  Json components = Json::array({Place::fill().json(), {{"type", "TimeLineManager"}, {"TelaMain", SceneJson::ref(id)}}});
  // The backdrop comes first so that it is drawn under the card; the other way round it would dim
  // the card and take its clicks.
  Json children = Json::array({node("", "Fundo", Json::array({Place::fill().json(), image(Palette::dim, "", true)})),
                               std::move(card)});
  return node(id, name, std::move(components), std::move(children), active);
}

// Gives the operation string for an onClick list. It addresses the switch on the overlay's own
// root, so it suits only ids built with overlay().
std::string Widgets::open(const std::string& overlayId) {
  return SceneJson::call(overlayId, "TimeLineManager", "IrParaMenu");
}

std::string Widgets::close(const std::string& overlayId) {
  return SceneJson::call(overlayId, "TimeLineManager", "IrParaLoja");
}

// Returns a bare component, not a node: the caller has to put it among the components of the
// object later named in fireSwitch().
Json Widgets::switchTo(const std::string& showId, const std::string& hideId) {
  return {{"type", "TimeLineManager"}, {"TelaMain", SceneJson::ref(showId)}, {"TelaLoja", SceneJson::ref(hideId)}};
}

// The call names just the object and the component type, so a holder should carry a single switch.
// An overlay root already has one and makes a poor holder.
std::string Widgets::fireSwitch(const std::string& holderId) {
  return SceneJson::call(holderId, "TimeLineManager", "IrParaMenu");
}

// Both sounds need an object with the id kSoundId and a SoundManager in the same scene. They are
// separate operations, so a button clicks audibly only if its onClick list includes one.
std::string Widgets::select() { return SceneJson::call(kSoundId, "SoundManager", "TocarSelect"); }

std::string Widgets::cancel() { return SceneJson::call(kSoundId, "SoundManager", "TocarCancel"); }

}  // namespace menugen
