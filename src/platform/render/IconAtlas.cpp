// Painting the icon cells: each texel stores the shape's distance at its
// centre, mapped so that the edge is the glyphs' mid value.
#include "platform/render/IconAtlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ww {
namespace {

constexpr float kMargin = 6.0f;  // texels between the cell edge and the shape's unit square

}  // namespace

IconAtlas::IconAtlas(AtlasImage& atlas) {
  for (int i = 0; i < kIconKindCount; ++i) paint(atlas, static_cast<IconKind>(i));
}

void IconAtlas::paint(AtlasImage& atlas, IconKind kind) {
  IconCell& cell = cells_[static_cast<int>(kind)];
  cell.kind = kind;
  cell.natural = iconNaturalColor(kind);
  std::optional<AtlasRegion> region = atlas.allocate(kCellPixels, kCellPixels);
  if (!region) return;
  const float halfSpan = (kCellPixels - 2 * kMargin) / 2;  // texels per shape unit
  std::vector<uint8_t> texels(static_cast<size_t>(kCellPixels) * kCellPixels);
  for (int y = 0; y < kCellPixels; ++y)
    for (int x = 0; x < kCellPixels; ++x) {
      const Vec2 p((static_cast<float>(x) + 0.5f - kCellPixels / 2.0f) / halfSpan,
                   (kCellPixels / 2.0f - static_cast<float>(y) - 0.5f) / halfSpan);
      const float distancePixels = iconDistance(kind, p) * halfSpan;
      const float encoded = 128.0f - distancePixels * (128.0f / kSpreadPixels);
      texels[static_cast<size_t>(y) * kCellPixels + x] = static_cast<uint8_t>(std::clamp(encoded, 0.0f, 255.0f));
    }
  atlas.write(*region, texels.data(), kCellPixels, kCellPixels);
  cell.region = *region;
  cell.painted = true;
}

const IconCell* IconAtlas::forIcon(std::string_view iconName) const {
  const std::optional<IconKind> kind = iconNamed(iconName);
  if (!kind) return nullptr;
  const IconCell& found = cells_[static_cast<int>(*kind)];
  return found.painted ? &found : nullptr;
}

}  // namespace ww
