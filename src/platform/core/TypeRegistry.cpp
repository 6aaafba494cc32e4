// The registry of component types and the generic field readers.
#include "platform/core/TypeRegistry.h"

#include <cstdio>

#include <fmt/format.h>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace ww {

// ---- registry --------------------------------------------------------------------

TypeRegistry& TypeRegistry::global() {
  // The static local is built on the first call, and every later call returns the same registry.
  static TypeRegistry registry;
  return registry;
}

// Scans in registration order, so the first of two fields with the same name wins. The pointer
// points into the fields vector, and adding another field to this type may leave it dangling.
const FieldInfo* ComponentType::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* ComponentType::operation(std::string_view n) const {
  for (auto& op : operations)
    if (op.name == n) return &op;
  return nullptr;
}

// Lets add() spot a name that is already taken. The map compares with std::less<>, so the
// string_view is looked up without building a std::string.
ComponentType* TypeRegistry::findMutable(std::string_view name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

// Matches the exact class only. If one class is registered under two names, the later registration
// is the one found here, because add() overwrites the byType_ entry.
const ComponentType* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const ComponentType* TypeRegistry::typeOf(const Component& component) const {
  // typeid on a reference to a polymorphic object gives its run-time class, so a component held as
  // Component& still finds its own entry. A subclass that was not registered gives null, even if
  // its base was.
  return find(std::type_index(typeid(component)));
}

// ---- values ------------------------------------------------------------------------

FieldValue FieldValue::ofObject(GameObject* o) {
  FieldValue v;
  v.kind = Kind::ObjectRef;
  v.object = Ref<GameObject>(o);
  return v;
}

FieldValue FieldValue::ofComponent(Component* c) {
  FieldValue v;
  v.kind = Kind::ComponentRef;
  v.component = Ref<Component>(c);
  return v;
}

const char* fieldKindName(FieldValue::Kind kind) {
  switch (kind) {
    case FieldValue::Kind::Null: return "null";
    case FieldValue::Kind::Bool: return "a boolean";
    case FieldValue::Kind::Int: return "an integer";
    case FieldValue::Kind::Float: return "a number";
    case FieldValue::Kind::String: return "a text";
    case FieldValue::Kind::List: return "a list";
    case FieldValue::Kind::Map: return "an object";
    case FieldValue::Kind::ObjectRef: return "an object reference";
    case FieldValue::Kind::ComponentRef: return "a component reference";
    case FieldValue::Kind::PrefabRef: return "a template reference";
    case FieldValue::Kind::Binding: return "an operation binding";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler that warns
  // about switches can point out a Kind added without a name.
  return "?";
}

// Only the kind is reported, so a list of the wrong length reads as "got a list".
FieldError kindMismatch(const char* expected, const FieldValue& got) {
  return fmt::format("expected {}, got {}", expected, fieldKindName(got.kind));
}

// Needs exactly count numbers. Each one is stored as soon as it is checked, so if the third entry
// is not a number, the first two are already in out.
FieldError readFloats(const FieldValue& v, float* out, size_t count, const char* what) {
  if (v.kind != FieldValue::Kind::List || v.list.size() != count) return kindMismatch(what, v);
  for (size_t i = 0; i < count; ++i) {
    if (!v.list[i].isNumber()) return kindMismatch(what, v.list[i]);
    out[i] = static_cast<float>(v.list[i].number);
  }
  return {};
}

// Reads into a local first, so out keeps its old value when the kind or the range is refused. Both
// ends of the range are allowed.
FieldError readInRange(const FieldValue& v, int32_t& out, IntRange range) {
  int32_t value = 0;
  if (FieldError e = FieldTraits<int32_t>::read(v, value)) return e;
  if (value < range.min || value > range.max)
    return fmt::format("{} is outside {}..{}", value, range.min, range.max);
  out = value;
  return {};
}

namespace {

bool parseHexColor(const std::string& text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 255, so a colour with only six digits is opaque.
  unsigned bytes[4] = {0, 0, 0, 255};
  // Seven characters give three passes and nine give four. "#FF8000" becomes 255, 128, 0 with
  // alpha 255, which is stored as 1, about 0.502, 0 and 1.
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    unsigned value = 0;
    for (size_t k = 0; k < 2; ++k) {
      const char ch = text[1 + i * 2 + k];
      value <<= 4;
      if (ch >= '0' && ch <= '9') value |= static_cast<unsigned>(ch - '0');
      else if (ch >= 'a' && ch <= 'f') value |= static_cast<unsigned>(ch - 'a' + 10);
      else if (ch >= 'A' && ch <= 'F') value |= static_cast<unsigned>(ch - 'A' + 10);
      else return false;
    }
    bytes[i] = value;
  }
  out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
  return true;
}

}  // namespace

// Accepts hex text or a list of three or four numbers. List numbers are taken as they are, with no
// division by 255 and no clamping, so full red is [1, 0, 0].
FieldError FieldTraits<Color>::read(const FieldValue& v, Color& out) {
  if (v.kind == FieldValue::Kind::String) {
    if (parseHexColor(v.text, out)) return {};
    return std::string("a colour text other than #RRGGBB or #RRGGBBAA");
  }
  if (v.kind != FieldValue::Kind::List || (v.list.size() != 3 && v.list.size() != 4))
    return kindMismatch("a colour ([r, g, b(, a)] or \"#RRGGBB\")", v);
  // A list of three leaves the last entry at 1, which makes the colour opaque. Filling a local
  // array first keeps out unchanged if a later entry is not a number.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.list.size(); ++i) {
    if (!v.list[i].isNumber()) return kindMismatch("a number", v.list[i]);
    c[i] = static_cast<float>(v.list[i].number);
  }
  out = {c[0], c[1], c[2], c[3]};
  return {};
}

FieldError FieldTraits<Ref<GameObject>>::read(const FieldValue& v, Ref<GameObject>& out) {
  if (v.kind == FieldValue::Kind::Null) {
    out.reset();
    return {};
  }
  // A component reference stands for the object that owns it. If the component is null there is no
  // owner to ask, and the value falls through to the mismatch error below.
  if (v.kind == FieldValue::Kind::ComponentRef && v.component) {
    out = Ref<GameObject>(&v.component->gameObject());
    return {};
  }
  if (v.kind != FieldValue::Kind::ObjectRef) return kindMismatch("an object reference", v);
  out = v.object;
  return {};
}

// Success does not promise a component: a ComponentRef holding null gives a null out and no error.
// A value of kind Null is refused.
FieldError readComponentRef(const FieldValue& v, Component*& out) {
  if (v.kind != FieldValue::Kind::ComponentRef) return kindMismatch("a component reference", v);
  out = v.component.get();
  return {};
}

// Goes by the object's own component order, so with several matches the earliest is returned.
Component* firstComponentMatching(GameObject& object, bool (*matches)(Component*)) {
  for (auto& c : object.components())
    if (matches(c.get())) return c.get();
  return nullptr;
}

FieldError FieldTraits<PrefabRef>::read(const FieldValue& v, PrefabRef& out) {
  if (v.kind == FieldValue::Kind::Null) {
    out.reset();
    return {};
  }
  if (v.kind != FieldValue::Kind::PrefabRef) return kindMismatch("a template reference", v);
  out = v.prefab;
  return {};
}

FieldError FieldTraits<Binding>::read(const FieldValue& v, Binding& out) {
  if (v.kind != FieldValue::Kind::Binding || !v.binding) return kindMismatch("an operation binding", v);
  out = *v.binding;
  return {};
}

// ---- bindings ------------------------------------------------------------------------

bool Binding::fire() const {
  // The target can go away between binding and firing, so it is looked up again on each call.
  Component* component = target.get();
  if (!component) {
    log::error(fmt::format("binding '{}': its component is gone", operation));
    return false;
  }
  const ComponentType* type = TypeRegistry::global().typeOf(*component);
  // Operations are found by name at firing time, so a misspelt name shows up here and not when the
  // binding is read. Past the check below, type cannot be null, because op came from it.
  const OperationInfo* op = type ? type->operation(operation) : nullptr;
  if (!op) {
    log::error(fmt::format("binding: no operation '{}' on {}", operation, type ? type->name : "an unregistered type"));
    return false;
  }
  // The operation checks the argument itself: one with no parameter refuses anything but Null, and
  // one with a parameter reads the argument through FieldTraits before calling the member.
  if (FieldError e = op->call(*component, argument)) {
    log::error(fmt::format("binding '{}.{}': {}", type->name, operation, *e));
    return false;
  }
  return true;
}

// Shows "?" for the type both when the component is gone and when its class is not registered, so
// it can be used in messages at any time.
std::string Binding::describe() const {
  Component* component = target.get();
  const ComponentType* type = component ? TypeRegistry::global().typeOf(*component) : nullptr;
  return fmt::format("{}.{}", type ? type->name : "?", operation);
}

}  // namespace ww
