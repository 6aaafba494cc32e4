// The one single-channel texture every piece of UI draws from (glyph and
// icon distance fields, and a solid corner for flat shapes), with a shelf
// packer that hands out regions and a revision the GPU copy follows.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace ww {

struct AtlasRegion {
  int x = 0, y = 0, width = 0, height = 0;
};

class AtlasImage {
 public:
  AtlasImage(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  uint64_t revision() const { return revision_; }

  // A free region of that size with a one-texel gutter round it, or nothing when full.
  std::optional<AtlasRegion> allocate(int width, int height);
  // Copies rows of `width` bytes into the region (clipped to it).
  void write(const AtlasRegion& region, const uint8_t* source, int sourceWidth, int sourceHeight);
  void fill(const AtlasRegion& region, uint8_t value);

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  uint64_t revision_ = 1;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

}  // namespace ww
