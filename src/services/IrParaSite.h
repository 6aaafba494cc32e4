// A button that opens a web link set in the scene.
#pragma once
#include <string>

#include "platform/core/Component.h"

namespace ww {

template <class C>
class TypeBuilder;

class IrParaSite : public Component {
 public:
  static void describe(TypeBuilder<IrParaSite>& type);  // scene-data fields and bound operations
  std::string URL;

  void GoToSite();
};

}  // namespace ww
