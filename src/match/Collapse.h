// A building going down: while its effect object is on, the object sinks
// `depth` units into the ground over `duration` seconds, slowly at
// first and then all at once, squashing and leaning a little as it goes;
// it is back where it started each time it comes on.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class Collapse : public Component {
 public:
  static void describe(TypeBuilder<Collapse>& type);  // scene-data fields and bound operations
  float depth = 10;       // how far it sinks
  float duration = 1.2f;  // seconds until it is gone
  float lean = 4;         // degrees it leans by the end

  void onEnable() override;
  void update() override { sink(); }
  void sink();  // one frame of the fall

 private:
  bool started_ = false;
  Vec3 startPosition_{0};
  Vec3 startScale_{1};
  Vec3 startAngles_{0};
  float elapsed_ = 0;
};

}  // namespace ww
