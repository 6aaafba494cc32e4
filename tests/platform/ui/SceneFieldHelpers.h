// Writes a scene-data value into a component field through the type
// registry, the way the scene loader does.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace ww::test {

inline FieldError setSceneField(Component& component, const std::string& field, const FieldValue& value) {
  const ComponentType* type = TypeRegistry::global().typeOf(component);
  if (!type) return std::string("unregistered type");
  const FieldInfo* info = type->field(field);
  if (!info) return "no field " + field;
  return info->set(component, value);
}

inline FieldError callOperation(Component& component, const std::string& operation, const FieldValue& argument) {
  const ComponentType* type = TypeRegistry::global().typeOf(component);
  const OperationInfo* info = type ? type->operation(operation) : nullptr;
  if (!info) return "no operation " + operation;
  return info->call(component, argument);
}

}  // namespace ww::test
