// A call bound in scene data: one operation of one component, with at most one
// argument ("@board#DailyMissionsCollect.ColetarMissao(1)"). Buttons, sliders
// and the headless runner's "press" fire these.
#pragma once
#include <string>

#include "platform/core/FieldValue.h"
#include "platform/core/Object.h"

namespace ww {

class Component;

struct Binding {
  Ref<Component> target;
  std::string operation;
  FieldValue argument;  // Null when the operation takes none

  // Calls the operation; false (and a logged error) when the target is gone
  // or the operation is unknown or rejects the argument.
  bool fire() const;
  std::string describe() const;
};

}  // namespace ww
