// Every procedural icon painted once into the shared atlas as a distance
// field (the same encoding as the glyphs, so one shader draws both), and
// the lookup from an icon name to its cell.
#pragma once
#include <array>
#include <string_view>

#include "platform/render/AtlasImage.h"
#include "platform/render/IconKind.h"

namespace ww {

struct IconCell {
  IconKind kind = IconKind::disc;
  AtlasRegion region;
  Color natural;
  bool painted = false;
};

class IconAtlas {
 public:
  static constexpr int kCellPixels = 64;
  static constexpr float kSpreadPixels = 6.0f;  // distance that spans half the encoding

  explicit IconAtlas(AtlasImage& atlas);

  // The cell of the icon with this name, or null when no icon has it.
  const IconCell* forIcon(std::string_view iconName) const;
  const IconCell& cell(IconKind kind) const { return cells_[static_cast<int>(kind)]; }

 private:
  void paint(AtlasImage& atlas, IconKind kind);
  std::array<IconCell, kIconKindCount> cells_;
};

}  // namespace ww
