// A building going down: while its effect object is on, the object sinks
// `profundidade` units into the ground over `duracao` seconds, slowly at
// first and then all at once, squashing and leaning a little as it goes;
// it is back where it started each time it comes on.
#pragma once
#include "platform/EngineDoor.h"

namespace ww {

class Desmoronamento : public Component {
 public:
  static void describe(TypeBuilder<Desmoronamento>& type);  // scene-data fields and bound operations
  float profundidade = 10;  // how far it sinks
  float duracao = 1.2f;     // seconds until it is gone
  float inclinacao = 4;     // degrees it leans by the end

  void onEnable() override;
  void update() override { Afundar(); }
  void Afundar();  // one frame of the fall

 private:
  bool started_ = false;
  Vec3 startPosition_{0};
  Vec3 startScale_{1};
  Vec3 startAngles_{0};
  float elapsed_ = 0;
};

}  // namespace ww
