// Measuring labels: the engine's draw list gives each widget's rect and
// scale, the game's own text layout places the glyphs, and the ink is the
// glyph boxes less the distance-field padding.
#include "TextFitCheck.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "game/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/AtlasImage.h"
#include "platform/render/FontFiles.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/scene_data/JsonSceneSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "progression/DailyMissionsManager.h"

namespace menugen {
namespace {

// Tolerance for both tests below: ink may stick out of its rect by one pixel, and two rects may
// share one, before it counts as a problem.
constexpr float kSlackPixels = 1.0f;
// Sprites that frame a widget rather than picture something: they sit under text by design.
const std::set<std::string> kFrameSprites = {"card", "button", "bar", "pill"};
// Matched as an id prefix, so numbered mission labels are covered too.
constexpr const char* kMissionLabel = "txtMissao";

// Sprite names are compared whole, so anything outside the frame set counts as a picture,
// including "badge/dot". The glyph on a badge is excused later by being the badge's descendant.
bool isIcon(const ww::Image& image) { return !image.plain() && !kFrameSprites.count(image.sprite()); }

bool contains(const ww::Rect& outer, const ww::Rect& inner) {
  return inner.left() >= outer.left() - kSlackPixels && inner.top() >= outer.top() - kSlackPixels &&
         inner.right() <= outer.right() + kSlackPixels && inner.bottom() <= outer.bottom() + kSlackPixels;
}

// Rects that lie apart give a negative extent on at least one axis and so fail the test. Both
// extents must exceed the slack: a strip 30 wide but 0.5 high is not an overlap.
bool overlaps(const ww::Rect& a, const ww::Rect& b) {
  const float across = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
  const float down = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
  return across > kSlackPixels && down > kSlackPixels;
}

// The part of an icon's rect taken as its picture: the largest square in the middle. A 120 x 40
// rect counts only as the 40 x 40 square starting 40 in from its left, so text over the empty
// sides is not reported.
ww::Rect centredSquare(const ww::Rect& r) {
  const float side = std::min(r.width, r.height);
  return {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
}

// Walks up from the parent, so an object is not its own descendant.
bool isDescendant(const ww::GameObject& object, const ww::GameObject& of) {
  for (const ww::GameObject* at = object.parent(); at; at = at->parent())
    if (at == &of) return true;
  return false;
}

// An icon and a label of the same widget: siblings, or one level apart (a
// button's icon beside the label of its caption row). Panels opened all at
// once for the check lie over each other; those are not neighbours.
bool neighbours(const ww::GameObject& icon, const ww::GameObject& label) {
  const ww::GameObject* iconParent = icon.parent();
  const ww::GameObject* labelParent = label.parent();
  if (!iconParent || !labelParent) return false;
  return iconParent == labelParent || iconParent == labelParent->parent() || iconParent->parent() == labelParent;
}

// Full path from the root, built by prepending while climbing, as in "/Root/Panel/Label".
std::string pathOf(const ww::GameObject& object) {
  std::string path;
  for (const ww::GameObject* at = &object; at; at = at->parent()) path = "/" + at->name() + path;
  return path;
}

// Everything needed to measure text, kept for all screens of one language. Members are initialised
// in declaration order, whatever the initialiser list says, so atlas must stay before glyphs and
// glyphs before layout, since each is handed to the next.
struct Measurer {
  Measurer() : atlas(2048, 1024), glyphs(atlas), layout(glyphs) { glyphs.load(ww::FontFiles::regular(), ww::FontFiles::bold()); }

  // The ink of text in rect, in screen pixels; empty when nothing draws.
  std::optional<ww::Rect> ink(const std::string& text, const ww::Text& style, const ww::UiNode& node) {
    // The font size is in canvas units and the rect in screen pixels, so unitScale brings both to
    // pixels before wrapping is worked out.
    ww::TextStyle s;
    s.face = style.bold() ? ww::FontFace::bold : ww::FontFace::regular;
    s.pixelSize = style.fontSize() * node.unitScale;
    s.alignment = style.alignment();
    layout.layout(text, s, node.rect.size(), placed);
    if (placed.empty()) return std::nullopt;
    // Padding is fixed in the baked glyph image, so it shrinks or grows with the drawn size: text
    // at half the bake size carries half the padding. Without this step every label would seem
    // larger than its visible ink.
    const float pad = static_cast<float>(ww::GlyphAtlas::kPadding) * s.pixelSize / ww::GlyphAtlas::kBakeEmPixels;
    // Inverted extremes, so the first glyph sets all four sides. The early return above guarantees
    // there is at least one.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const ww::PlacedGlyph& g : placed) {
      left = std::min(left, g.quad.left() + pad);
      top = std::min(top, g.quad.top() + pad);
      right = std::max(right, g.quad.right() - pad);
      bottom = std::max(bottom, g.quad.bottom() - pad);
    }
    // Glyph quads are relative to the label's rect; adding its origin gives screen pixels,
    // comparable with other widgets.
    return ww::Rect{node.rect.x + left, node.rect.y + top, right - left, bottom - top};
  }

  ww::AtlasImage atlas;
  ww::GlyphAtlas glyphs;
  ww::TextLayout layout;
  std::vector<ww::PlacedGlyph> placed;
};

// The texts a label is measured with in one language.
std::vector<std::string> wordingsOf(const ww::GameObject& object, const ww::Text& text, const std::vector<std::string>& missions) {
  // The current text always comes first. Mission labels then get every mission text as well,
  // because which missions the scene happens to show says nothing about the longest one.
  std::vector<std::string> wordings = {text.text()};
  if (object.id().rfind(kMissionLabel, 0) == 0) wordings.insert(wordings.end(), missions.begin(), missions.end());
  return wordings;
}

}  // namespace

// Runs both languages and returns a sorted list, empty when everything fits. Removing duplicates
// also folds the two fixed failure messages, which name no language and would otherwise appear
// once per language.
std::vector<std::string> TextFitCheck::problems() const {
  std::vector<std::string> out;
  for (const char* language : {"pt", "en"}) checkLanguage(language, out);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Starts a fresh game for the language, lets it settle, then measures every active label on every
// screen shape. Problems are appended to out. The preferences live in memory, so neither run
// leaves settings for the other.
void TextFitCheck::checkLanguage(const std::string& language, std::vector<std::string>& out) const {
  ww::MemoryPreferenceStore store;
  ww::GameConfig config;
  config.headless = true;
  config.language = language;
  config.seed = 7;
  config.sceneDirectory = "/nonexistent/menugen";
  ww::Game game(store, config);
  // The scene is registered from memory under the name that is loaded below, so this has to come
  // before loadSceneNow.
  auto source = std::make_shared<ww::JsonSceneSource>();
  source->addText("Main", sceneText_);
  game.engine().addSceneSource(source);
  ww::Engine& engine = game.engine();
  if (!engine.loadSceneNow("Main")) {
    out.push_back("the opened-up scene does not load for the text check");
    return;
  }
  // One simulated second, so that scripts have written their labels and the 0.3 second card
  // animation from Widgets::overlay has had time to end. Measuring earlier could catch placeholder
  // texts or cards still growing.
  for (int frame = 0; frame < 60; ++frame) engine.tick(1.0f / 60.0f);

  // Both description lists exist on each mission; only the one for the current language is
  // collected. If the scene has no missions manager the list stays empty and mission labels are
  // measured with their current text alone.
  std::vector<std::string> missions;
  if (const ww::DailyMissionsManager* manager = engine.findFirst<ww::DailyMissionsManager>())
    for (const auto& entry : manager->listaMissoes)
      for (const std::string& text : language == "pt" ? entry.missionDescPort : entry.missionDescIngles) missions.push_back(text);

  Measurer measure;
  // Reported as a problem and not passed over, since an empty result would read as every label
  // fitting.
  if (!measure.glyphs.ready()) {
    out.push_back("the text check found no font to measure with");
    return;
  }
  ww::UiDrawList list;
  for (const Screen& screen : screens_) {
    // Canvas sizes must be set before the rebuild, which computes the rects and scales from them.
    for (ww::Canvas* canvas : engine.findAll<ww::Canvas>()) canvas->setScreenSize(screen.width, screen.height);
    list.rebuild(engine);
    // Gathered in a pass of their own because an icon may come before or after its label in the
    // draw list. The pointers lead into the list's nodes, so they are collected anew after each
    // rebuild.
    std::vector<const ww::UiNode*> icons;
    for (const ww::UiNode& node : list.nodes())
      if (const ww::Image* image = node.object->getComponent<ww::Image>(); image && image->isActiveAndEnabled() && isIcon(*image))
        icons.push_back(&node);
    for (const ww::UiNode& node : list.nodes()) {
      const ww::Text* text = node.object->getComponent<ww::Text>();
      if (!text || !text->isActiveAndEnabled() || node.rect.width <= 0) continue;
      for (const std::string& wording : wordingsOf(*node.object, *text, missions)) {
        const std::optional<ww::Rect> ink = measure.ink(wording, *text, node);
        if (!ink) continue;
        const std::string where = fmt::format("{} ({}, {})", pathOf(*node.object), language, screen.name);
        // The line count in the message belongs to the latest layout call, which is the ink() just
        // above. Measuring anything else in between would report the wrong count.
        if (!contains(node.rect, *ink))
          out.push_back(fmt::format("{}: '{}' does not fit its {:.0f} x {:.0f} rect ({} line{})", where, wording,
                                    node.rect.width, node.rect.height, measure.layout.lastLineCount(),
                                    measure.layout.lastLineCount() == 1 ? "" : "s"));
        // An icon counts only if it is another object, sits beside the label and is not an
        // ancestor of it, since text placed on a picture is meant to cover it. Each offending icon
        // gets its own message.
        for (const ww::UiNode* icon : icons)
          if (icon->object != node.object && neighbours(*icon->object, *node.object) &&
              !isDescendant(*node.object, *icon->object) && overlaps(centredSquare(icon->rect), *ink))
            out.push_back(fmt::format("{}: the icon {} covers '{}'", where, pathOf(*icon->object), wording));
      }
    }
  }
}

}  // namespace menugen
