// A banner strip: made by the provider with a unit id, a size and a place,
// shown as soon as a load succeeds unless hidden, and gone for good once
// destroyed. Its loaded / failed-to-load notifications come from AdUnit.
#pragma once
#include <string>

#include "platform/ads/AdUnit.h"

namespace ww {

class BannerAd final : public AdUnit {
 public:
  void load(const AdRequest& request);  // loaded or failedToLoad on a later frame; a reload picks a new card
  void hide() { hidden_ = true; }       // stays loaded, off screen
  void show() { hidden_ = false; }      // back on screen when loaded
  void destroy();                       // no more loads, drawing or notifications

  bool isVisible() const { return isLoaded() && !hidden_ && !destroyed_; }
  bool isDestroyed() const { return destroyed_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  int widthPixels() const;   // the screen's width for a smart banner; 0 once the provider is gone
  int heightPixels() const;  // picked from the screen height; 0 once the provider is gone

 private:
  friend class AdProvider;
  BannerAd(AdProvider& provider, std::string unitId, AdSize size, AdPosition position);
  bool silenced() const override { return destroyed_; }

  AdSize size_;
  AdPosition position_;
  bool hidden_ = false;
  bool destroyed_ = false;
};

}  // namespace ww
