// What every ad handle shares: unit id, loading / loaded state, its promotion card
// and the loaded / failed-to-load notifications. The game owns handles; the provider
// holds them weakly, so a dropped handle's pending load is dropped too (notifications
// already due still arrive). A handle outliving the provider fails calls quietly.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"
#include "platform/core/Object.h"

namespace ww {

class AdProvider;

class AdUnit : public std::enable_shared_from_this<AdUnit> {
 public:
  virtual ~AdUnit() = default;
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  const std::string& unitId() const { return unitId_; }
  bool isLoaded() const { return loaded_; }    // ready to show
  bool isLoading() const { return loading_; }  // a load was asked for and has not answered
  const PromotionCard& card() const { return card_; }  // from the last successful load

  AdEvent<> loaded;
  AdEvent<const AdError&> failedToLoad;

 protected:
  AdUnit(AdProvider& provider, std::string unitId);
  // Asks the provider for content; the answer comes on a later frame. A load
  // while one is pending is ignored: the pending one answers.
  void requestLoad();
  AdProvider* provider() const { return provider_.get(); }  // null once the provider is gone
  void setUnitId(std::string unitId) { unitId_ = std::move(unitId); }
  virtual bool silenced() const { return false; }  // true: no more loads or notifications

 private:
  friend class AdProvider;
  Ref<AdProvider> provider_;
  std::string unitId_;
  PromotionCard card_;
  bool loaded_ = false;
  bool loading_ = false;
};

}  // namespace ww
