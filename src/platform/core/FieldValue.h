// A value as scene data writes it, after references were resolved: the common
// currency between the scene loader, component fields and operation
// arguments. Core knows nothing of JSON; the loader builds these.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace ww {

class GameObject;
class Component;
class Prefab;
struct Binding;
struct FieldValueEntry;

struct FieldValue {
  enum class Kind { Null, Bool, Int, Float, String, List, Map, ObjectRef, ComponentRef, PrefabRef, Binding };

  Kind kind = Kind::Null;
  bool boolean = false;
  int64_t integer = 0;
  double number = 0;  // set for Int too, so float fields accept whole numbers
  std::string text;
  std::vector<FieldValue> list;                         // List items
  std::vector<FieldValueEntry> map;                     // Map entries, in file order
  Ref<GameObject> object;
  Ref<Component> component;
  std::shared_ptr<const Prefab> prefab;
  std::shared_ptr<const Binding> binding;

  static FieldValue null();
  static FieldValue ofBool(bool b);
  static FieldValue ofInt(int64_t i);  // sets number too
  static FieldValue ofFloat(double d);
  static FieldValue ofString(std::string s);
  static FieldValue ofList(std::vector<FieldValue> items);
  static FieldValue ofObject(GameObject* o);
  static FieldValue ofComponent(Component* c);
  static FieldValue ofPrefab(std::shared_ptr<const Prefab> p);
  static FieldValue ofBinding(std::shared_ptr<const Binding> b);

  const FieldValue* find(std::string_view key) const;  // a Map entry; nullptr when absent
  bool isNumber() const { return kind == Kind::Int || kind == Kind::Float; }
};

// One entry of a Map value. A named type rather than a std::pair, whose traits some
// compilers would evaluate while FieldValue is still incomplete.
struct FieldValueEntry {
  FieldValueEntry(std::string key, FieldValue value) : first(std::move(key)), second(std::move(value)) {}
  std::string first;
  FieldValue second;
};

// Defined out of the class, where FieldValue and its entries are complete.
inline FieldValue FieldValue::null() { return FieldValue(); }
inline FieldValue FieldValue::ofBool(bool b) { FieldValue v; v.kind = Kind::Bool; v.boolean = b; return v; }
inline FieldValue FieldValue::ofInt(int64_t i) {
  FieldValue v; v.kind = Kind::Int; v.integer = i; v.number = static_cast<double>(i); return v;
}
inline FieldValue FieldValue::ofFloat(double d) { FieldValue v; v.kind = Kind::Float; v.number = d; return v; }
inline FieldValue FieldValue::ofString(std::string s) { FieldValue v; v.kind = Kind::String; v.text = std::move(s); return v; }
inline FieldValue FieldValue::ofList(std::vector<FieldValue> items) {
  FieldValue v; v.kind = Kind::List; v.list = std::move(items); return v;
}
inline FieldValue FieldValue::ofPrefab(std::shared_ptr<const Prefab> p) {
  FieldValue v; v.kind = Kind::PrefabRef; v.prefab = std::move(p); return v;
}
inline FieldValue FieldValue::ofBinding(std::shared_ptr<const Binding> b) {
  FieldValue v; v.kind = Kind::Binding; v.binding = std::move(b); return v;
}

inline const FieldValue* FieldValue::find(std::string_view key) const {
  for (auto& [k, v] : map)
    if (k == key) return &v;
  return nullptr;
}

const char* fieldKindName(FieldValue::Kind kind);

}  // namespace ww
