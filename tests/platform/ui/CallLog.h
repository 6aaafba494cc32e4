// A component made to be the target of widget bindings: each operation writes
// "<label>.<what>" into one shared list, so order across targets shows.
#pragma once
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Binding.h"
#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace ww::test {

struct CallLog : Component {
  static std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
  }
  std::string label = "log";

  void ping() { calls().push_back(label + ".ping"); }
  void add(int32_t amount) { calls().push_back(fmt::format("{}.add {}", label, amount)); }
  void volume(float level) { calls().push_back(fmt::format("{}.volume {:.2f}", label, level)); }
  void hideSelf() {
    calls().push_back(label + ".hide");
    gameObject().setActive(false);
  }

  static void registerType() {
    TypeRegistry::global()
        .add<CallLog>("UiTestCallLog")
        .op("Ping", &CallLog::ping)
        .op("Add", &CallLog::add)
        .op("Volume", &CallLog::volume)
        .op("HideSelf", &CallLog::hideSelf);
  }
};

inline Binding bind(Component& target, std::string operation, FieldValue argument = FieldValue::null()) {
  return Binding{Ref<Component>(&target), std::move(operation), std::move(argument)};
}

}  // namespace ww::test
