// The widget draw list as the frame's UI triangles, in list order: image
// (plain rect, icon or rounded rect; tinted by colour and button state; cut
// by its fill), slider (track, fill, knob), label (light text with a dark
// halo). Panel alphas multiply in; the joystick and then the platform's
// overlay go on top. Label layouts
// are kept between frames and redone only when they change.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/IconAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiBatch.h"

namespace ww {

class Image;
class Joystick;
class Slider;
class Text;
class SpriteIcons;
class UiDrawList;
class UiOverlay;
struct UiNode;

class UiBatcher {
 public:
  UiBatcher(AtlasImage& atlas, GlyphAtlas& glyphs, IconAtlas& icons);

  void build(const UiDrawList& list, UiBatch& out);
  void addJoystick(const Joystick& joystick, UiBatch& out) const;
  void addOverlay(const UiOverlay& overlay, UiBatch& out);
  size_t cachedLabels() const { return labels_.size(); }
  size_t layoutsDone() const { return layoutsDone_; }  // how many times a label was laid out

 private:
  struct CachedLabel {
    std::string text;
    TextStyle style;
    Vec2 box{0.0f};
    std::vector<PlacedGlyph> glyphs;
    uint64_t seenFrame = 0;
    bool laidOut = false;
  };

  void addImage(const UiNode& node, const Image& image, Color tint, UiBatch& out) const;
  void addSlider(const UiNode& node, const Slider& slider, UiBatch& out) const;
  void addText(const UiNode& node, const Text& text, UiBatch& out);
  void addGlyphs(const std::vector<PlacedGlyph>& glyphs, Vec2 origin, Color color, UiBatch& out) const;
  const std::vector<PlacedGlyph>& layoutOf(const Text& text, const TextStyle& style, Vec2 box);
  Rect atlasUv(const AtlasRegion& region) const;

  AtlasImage& atlas_;
  GlyphAtlas& glyphs_;
  IconAtlas& icons_;
  const SpriteIcons* spriteIcons_ = nullptr;  // of the list being built
  TextLayout layout_;
  std::unordered_map<const Text*, CachedLabel> labels_;
  std::vector<PlacedGlyph> overlayGlyphs_;
  uint64_t frame_ = 0;
  size_t layoutsDone_ = 0;
};

}  // namespace ww
