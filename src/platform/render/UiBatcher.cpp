// The UI pass's geometry: widgets in draw-list order, the label layout
// cache swept each frame, and the joystick's base, ring and knob.
#include "platform/render/UiBatcher.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Joystick.h"
#include "platform/render/FillGeometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiOverlay.h"

namespace ww {
namespace {

// Turns widgets into triangles appended to a UiBatch, where later shapes cover earlier ones. build
// empties the batch and starts a new frame count, so addJoystick and addOverlay must come after
// it. Widget labels go through layoutOf, which keeps glyphs by Text address and stamps them with
// frame_; build ends by dropping the entries without this frame's stamp. Overlay text skips that
// cache but shares layout_ and the glyph drawing.
constexpr float kMaxCornerRadius = 18;    // canvas units
constexpr float kCornerShare = 0.25f;     // of the shorter side
constexpr Color kTrackColor{0, 0, 0, 0.35f};
constexpr Color kSliderFill{0.36f, 0.74f, 1.0f, 1};
constexpr Color kKnobColor{1, 1, 1, 1};
constexpr float kLightText = 0.6f;  // brightness above which a label gets a dark halo

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
// Ignores alpha, so a half-transparent white still counts as white.
bool isWhite(Color c) { return c.r > 0.999f && c.g > 0.999f && c.b > 0.999f; }

// Keeps icons undistorted: a 100 by 60 rect at the origin gives a 60 square starting at x = 20.
Rect centredSquare(const Rect& r) {
  const float side = std::min(r.width, r.height);
  return {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
}

}  // namespace

UiBatcher::UiBatcher(AtlasImage& atlas, GlyphAtlas& glyphs, IconAtlas& icons)
    : atlas_(atlas), glyphs_(glyphs), icons_(icons), layout_(glyphs) {}

Rect UiBatcher::atlasUv(const AtlasRegion& region) const {
  const float w = static_cast<float>(atlas_.width()), h = static_cast<float>(atlas_.height());
  return {static_cast<float>(region.x) / w, static_cast<float>(region.y) / h, static_cast<float>(region.width) / w,
          static_cast<float>(region.height) / h};
}

void UiBatcher::build(const UiDrawList& list, UiBatch& out) {
  out.clear();
  ++frame_;
  spriteIcons_ = list.spriteIcons();
  for (const UiNode& node : list.nodes()) {
    // A node skipped here does not stamp its label, so a label faded to zero loses its layout and
    // is laid out again when it returns.
    if (!(node.alpha > 0)) continue;
    const GameObject& object = *node.object;
    // Image, slider and text of one object are added in this order, so a label lies over its own
    // background.
    if (const Image* image = object.getComponent<Image>(); image && image->isActiveAndEnabled()) {
      const Button* button = object.getComponent<Button>();
      const Color tint = button && button->isActiveAndEnabled() ? button->tint() : Color::white();
      addImage(node, *image, tint, out);
    }
    if (const Slider* slider = object.getComponent<Slider>(); slider && slider->isActiveAndEnabled())
      addSlider(node, *slider, out);
    if (const Text* text = object.getComponent<Text>(); text && text->isActiveAndEnabled()) addText(node, *text, out);
  }
  // Also clears out entries of destroyed texts, since their addresses are only compared as keys
  // and not followed here.
  std::erase_if(labels_, [this](const auto& entry) { return entry.second.seenFrame != frame_; });
}

void UiBatcher::addImage(const UiNode& node, const Image& image, Color tint, UiBatch& out) const {
  UiPaint paint;
  paint.rect = node.rect;
  Color color = times(image.color(), tint);
  if (!image.plain()) {
    const std::string* iconName = spriteIcons_ ? spriteIcons_->iconOf(image.sprite()) : nullptr;
    if (const IconCell* icon = iconName ? icons_.forIcon(*iconName) : nullptr) {
      // A white image colour counts as no choice and gives way to the icon's natural colour; any
      // other colour replaces the natural one.
      if (isWhite(image.color())) color = times(Color{icon->natural.r, icon->natural.g, icon->natural.b, color.a}, tint);
      paint.rect = centredSquare(node.rect);
      paint.uv = atlasUv(icon->region);
      paint.mode = UiPaint::kSampled;
    } else {
      const float shorter = std::min(node.rect.width, node.rect.height);
      // With unitScale 2 the cap is 36 pixels: a 40 by 100 rect gets a radius of 10, a 200 by 200
      // one gets 36 instead of 50.
      paint.cornerRadius = std::min(shorter * kCornerShare, kMaxCornerRadius * node.unitScale);
    }
  }
  paint.color = withAlpha(color, node.alpha);
  // The fill cuts paint.rect, which is the centred square for an icon, while the paint keeps the
  // full rect so that a partial fill does not stretch the texture.
  out.addTriangles(FillGeometry::triangles(paint.rect, image.fillMethod(), image.fillOrigin(), image.fillClockwise(),
                                           image.fillAmount()),
                   paint);
}

void UiBatcher::addSlider(const UiNode& node, const Slider& slider, UiBatch& out) const {
  const Rect& r = node.rect;
  const float value = slider.normalizedValue();
  const bool vertical = slider.vertical();
  const float thickness = slider.trackThickness(r, node.unitScale);
  Rect track = vertical ? Rect{r.center().x - thickness / 2, r.y, thickness, r.height}
                        : Rect{r.x, r.center().y - thickness / 2, r.width, thickness};
  UiPaint paint;
  paint.rect = track;
  paint.cornerRadius = thickness / 2;
  paint.color = withAlpha(kTrackColor, node.alpha);
  out.addRect(paint);
  paint.color = withAlpha(kSliderFill, node.alpha);
  const FillOrigin from = vertical ? FillOrigin::bottom : FillOrigin::left;
  // The paint still holds the whole track as its rect, so the fill is rounded where the track is
  // and cut straight at the value.
  out.addTriangles(FillGeometry::triangles(track, vertical ? FillMethod::vertical : FillMethod::horizontal, from, true, value),
                   paint);
  const float knob = slider.knobSide(r, node.unitScale);
  // y grows downwards, so a vertical value counts up from the bottom. At 0 and 1 the knob's centre
  // sits on the track's end and half of it sticks out.
  const Vec2 at = vertical ? Vec2(r.center().x, r.bottom() - r.height * value) : Vec2(r.x + r.width * value, r.center().y);
  UiPaint knobPaint;
  knobPaint.rect = {at.x - knob / 2, at.y - knob / 2, knob, knob};
  knobPaint.cornerRadius = knob / 2;
  knobPaint.color = withAlpha(kKnobColor, node.alpha);
  out.addRect(knobPaint);
}

// The returned reference points into labels_ and holds until the sweep in build removes the entry.
const std::vector<PlacedGlyph>& UiBatcher::layoutOf(const Text& text, const TextStyle& style, Vec2 box) {
  CachedLabel& cached = labels_[&text];
  cached.seenFrame = frame_;
  // Position and colour are left out because glyphs are placed relative to the box, so a label can
  // move or fade without a new layout. laidOut keeps a fresh entry's default values from passing
  // as a finished layout.
  const bool same = cached.text == text.text() && cached.style.face == style.face &&
                    cached.style.pixelSize == style.pixelSize && cached.style.alignment == style.alignment &&
                    cached.box == box && cached.laidOut;
  if (same) return cached.glyphs;
  cached.text = text.text();
  cached.style = style;
  cached.box = box;
  layout_.layout(cached.text, style, box, cached.glyphs);
  cached.laidOut = true;
  ++layoutsDone_;
  return cached.glyphs;
}

void UiBatcher::addText(const UiNode& node, const Text& text, UiBatch& out) {
  // The glyph check must come before layoutOf: layout returns nothing while the atlas is not
  // ready, and that empty result would be cached as done.
  if (text.text().empty() || !glyphs_.ready()) return;
  TextStyle style;
  style.face = text.bold() ? FontFace::bold : FontFace::regular;
  style.pixelSize = text.fontSize() * node.unitScale;
  style.alignment = text.alignment();
  addGlyphs(layoutOf(text, style, node.rect.size()), node.rect.min(), withAlpha(text.color(), node.alpha), out);
}

void UiBatcher::addGlyphs(const std::vector<PlacedGlyph>& glyphs, Vec2 origin, Color color, UiBatch& out) const {
  // Weighs the channels by how bright they look: yellow (1, 1, 0) gives 0.89 and gets the halo,
  // pure red gives 0.3 and does not.
  const bool light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > kLightText;
  for (const PlacedGlyph& glyph : glyphs) {
    UiPaint paint;
    paint.rect = {origin.x + glyph.quad.x, origin.y + glyph.quad.y, glyph.quad.width, glyph.quad.height};
    paint.uv = atlasUv(glyph.region);
    paint.color = color;
    paint.mode = light ? UiPaint::kSampledWithHalo : UiPaint::kSampled;
    out.addRect(paint);
  }
}

// Few shapes, laid out afresh each frame: an overlay's countdown changes anyway.
void UiBatcher::addOverlay(const UiOverlay& overlay, UiBatch& out) {
  for (const UiOverlayShape& shape : overlay.shapes()) {
    // A shape is either a box or a label: one with text draws no background of its own. Boxes
    // still draw while the glyphs are not ready.
    if (shape.text.empty()) {
      UiPaint paint;
      paint.rect = shape.rect;
      paint.cornerRadius = shape.cornerRadius;
      paint.color = shape.color;
      out.addRect(paint);
      continue;
    }
    if (!glyphs_.ready()) continue;
    TextStyle style;
    style.face = shape.bold ? FontFace::bold : FontFace::regular;
    style.pixelSize = shape.pixelSize;
    style.alignment = shape.alignment;
    layout_.layout(shape.text, style, shape.rect.size(), overlayGlyphs_);
    addGlyphs(overlayGlyphs_, shape.rect.min(), shape.color, out);
  }
}

void UiBatcher::addJoystick(const Joystick& joystick, UiBatch& out) const {
  if (!joystick.visible()) return;
  const float radius = joystick.config().radius;
  const Vec2 origin = joystick.origin(), knob = joystick.knob();
  UiPaint base;
  base.rect = {origin.x - radius, origin.y - radius, radius * 2, radius * 2};
  base.cornerRadius = radius;
  base.color = {1, 1, 1, 0.14f};
  out.addRect(base);
  // The same paint is reused, so the filled disc has to be added before the thickness turns it
  // into a ring. A radius of 100 gives a ring of 6 pixels; at 40 the minimum of 3 applies.
  base.ringThickness = std::max(3.0f, radius * 0.06f);
  base.color = {1, 1, 1, 0.55f};
  out.addRect(base);
  const float knobRadius = radius * 0.42f;
  UiPaint top;
  top.rect = {knob.x - knobRadius, knob.y - knobRadius, knobRadius * 2, knobRadius * 2};
  top.cornerRadius = knobRadius;
  top.color = {1, 1, 1, 0.7f};
  out.addRect(top);
}

}  // namespace ww
