// Shelf packing: regions fill a row left to right, and a new row opens
// below the tallest region of the last one. Glyphs and icons are similar in
// height, so little space is lost.
#include "platform/render/AtlasImage.h"

#include <algorithm>
#include <cstring>

namespace ww {

AtlasImage::AtlasImage(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(static_cast<size_t>(width_) * height_, 0) {}

std::optional<AtlasRegion> AtlasImage::allocate(int width, int height) {
  if (width <= 0 || height <= 0 || width + 2 > width_) return std::nullopt;
  if (shelfX_ + width + 1 > width_) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height + 1 > height_) return std::nullopt;
  const AtlasRegion region{shelfX_, shelfY_, width, height};
  shelfX_ += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height);
  return region;
}

void AtlasImage::write(const AtlasRegion& region, const uint8_t* source, int sourceWidth, int sourceHeight) {
  const int rows = std::min(region.height, sourceHeight), columns = std::min(region.width, sourceWidth);
  if (!source || rows <= 0 || columns <= 0) return;
  for (int row = 0; row < rows; ++row)
    std::memcpy(&pixels_[static_cast<size_t>(region.y + row) * width_ + region.x],
                source + static_cast<size_t>(row) * sourceWidth, static_cast<size_t>(columns));
  ++revision_;
}

void AtlasImage::fill(const AtlasRegion& region, uint8_t value) {
  for (int row = 0; row < region.height; ++row)
    std::memset(&pixels_[static_cast<size_t>(region.y + row) * width_ + region.x], value,
                static_cast<size_t>(region.width));
  ++revision_;
}

}  // namespace ww
