// A picture or a plain rect: the sprite name the drawer maps to art (empty
// draws a plain rect), a tint, and an optional partial fill for bars and
// timers. fillAmount stays in 0..1 whoever writes it. An image that blocks
// the pointer stops clicks from reaching widgets drawn under it (the
// backdrop of a popup).
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/UnitInterval.h"

namespace ww {

class Image : public Component {
 public:
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
  bool plain() const { return sprite_.empty(); }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { fillAmount_ = UnitInterval(amount); }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin fillOrigin() const { return usableFillOrigin(fillMethod_, fillOrigin_); }
  void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }  // radial fills only
  void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  bool blocksPointer() const { return blocksPointer_; }
  void setBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

 private:
  friend void registerUiComponents();
  std::string sprite_;
  Color color_ = Color::white();
  UnitInterval fillAmount_{1};
  FillMethod fillMethod_ = FillMethod::none;
  FillOrigin fillOrigin_ = FillOrigin::left;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool blocksPointer_ = false;
};

}  // namespace ww
