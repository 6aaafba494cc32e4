// Makes each growth of the tornado show the moment it happens: when the
// parent's scale rises, this object (the funnel's look) swells by
// `swell` of its size at once and eases back over `duration` seconds;
// growths in quick succession keep it swollen rather than adding up.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class GrowthPulse : public Component {
 public:
  static void describe(TypeBuilder<GrowthPulse>& type);  // scene-data fields and bound operations
  float swell = 0.12f;     // share of its size added at a growth
  float duration = 0.35f;  // seconds to ease back

  void onEnable() override;
  void lateUpdate() override { follow(); }
  void follow();  // one frame: notice a growth, ease the swell back
  float pulse() const { return pulse_; }  // 1 just after a growth, 0 at rest

 private:
  float parentScale() const;
  bool started_ = false;
  Vec3 restScale_{1};
  float lastParentScale_ = 0;
  float pulse_ = 0;
};

}  // namespace ww
