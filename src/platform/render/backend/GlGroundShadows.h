// The ground-shadow cache for the Medium quality level: the still casters'
// flattened shadows drawn once, top-down, into a one-channel texture over a
// square of ground, then laid on the ground each frame by one square draw
// that reads it once per pixel.
#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/render/StillCasters.h"
#include "platform/render/backend/GlProgram.h"

namespace ww::gl {

class GlGroundShadows {
 public:
  static constexpr int kLargestSize = 4096;

  GlGroundShadows() = default;
  ~GlGroundShadows();
  GlGroundShadows(const GlGroundShadows&) = delete;
  GlGroundShadows& operator=(const GlGroundShadows&) = delete;

  bool build(std::string& error);
  // Makes the cache current (cleared) with the flattening program in use;
  // the caller draws the casters, then binds its own target again.
  bool beginDrawing(const GroundRegion& region, Vec3 towardsSun, float groundHeight);
  // Lays the cached shadows on the ground in the current target, with the
  // blending, depth and stencil state the caller has set.
  void drawOnGround(const Mat4& viewProjection, Vec4 shadowColor, float groundHeight);
  int size() const { return size_; }

 private:
  bool allocate();
  GlProgram flatten_, ground_;
  GroundRegion region_;
  unsigned texture_ = 0, framebuffer_ = 0;
  int size_ = 0;
};

}  // namespace ww::gl
