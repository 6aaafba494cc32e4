// How a scene-data value becomes a C++ field or argument. Each supported type
// has a FieldTraits<T>::read(value, out) returning an error text on a wrong
// kind. Other facilities add their own (audio clips, easing curves) by
// specialising FieldTraits in their headers.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/FieldValue.h"
#include "platform/core/Math.h"

namespace ww {

class GameObject;
class Component;
class Prefab;
using PrefabRef = std::shared_ptr<const Prefab>;
using FieldError = std::optional<std::string>;

FieldError kindMismatch(const char* expected, const FieldValue& got);

template <class T, class Enable = void>
struct FieldTraits;  // no definition: an unsupported field type fails to compile

template <>
struct FieldTraits<bool> {
  static FieldError read(const FieldValue& v, bool& out) {
    if (v.kind != FieldValue::Kind::Bool) return kindMismatch("a boolean", v);
    out = v.boolean;
    return {};
  }
};

template <>
struct FieldTraits<int32_t> {
  static FieldError read(const FieldValue& v, int32_t& out) {
    if (v.kind != FieldValue::Kind::Int) return kindMismatch("an integer", v);
    if (v.integer < std::numeric_limits<int32_t>::min() || v.integer > std::numeric_limits<int32_t>::max())
      return std::string("an integer outside 32 bits");
    out = static_cast<int32_t>(v.integer);
    return {};
  }
};

// An integer field with a range of its own; values outside it are refused.
struct IntRange {
  int32_t min, max;
};
FieldError readInRange(const FieldValue& v, int32_t& out, IntRange range);

template <>
struct FieldTraits<float> {
  static FieldError read(const FieldValue& v, float& out) {
    if (!v.isNumber()) return kindMismatch("a number", v);
    out = static_cast<float>(v.number);
    return {};
  }
};

template <>
struct FieldTraits<std::string> {
  static FieldError read(const FieldValue& v, std::string& out) {
    if (v.kind != FieldValue::Kind::String) return kindMismatch("a text", v);
    out = v.text;
    return {};
  }
};

FieldError readFloats(const FieldValue& v, float* out, size_t count, const char* what);

template <>
struct FieldTraits<Vec2> {
  static FieldError read(const FieldValue& v, Vec2& out) { return readFloats(v, &out.x, 2, "a list of 2 numbers"); }
};
template <>
struct FieldTraits<Vec3> {
  static FieldError read(const FieldValue& v, Vec3& out) { return readFloats(v, &out.x, 3, "a list of 3 numbers"); }
};
template <>
struct FieldTraits<Vec4> {
  static FieldError read(const FieldValue& v, Vec4& out) { return readFloats(v, &out.x, 4, "a list of 4 numbers"); }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> {
  static FieldError read(const FieldValue& v, Color& out);
};

template <>
struct FieldTraits<Ref<GameObject>> {
  static FieldError read(const FieldValue& v, Ref<GameObject>& out);
};

// A reference to a component: "@id#Type", or "@id" for the object's first
// component of the field's type.
FieldError readComponentRef(const FieldValue& v, Component*& out);
Component* firstComponentMatching(GameObject& object, bool (*matches)(Component*));

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static FieldError read(const FieldValue& v, Ref<T>& out) {
    if (v.kind == FieldValue::Kind::Null) {
      out.reset();
      return {};
    }
    Component* found = nullptr;
    if (v.kind == FieldValue::Kind::ObjectRef && v.object) {
      found = firstComponentMatching(*v.object, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
      if (!found) return std::string("an object without the component this field needs");
    } else if (FieldError e = readComponentRef(v, found)) {
      return e;
    }
    T* typed = dynamic_cast<T*>(found);
    if (found && !typed) return std::string("a reference to a component of another type");
    out = Ref<T>(typed);
    return {};
  }
};

template <>
struct FieldTraits<PrefabRef> {
  static FieldError read(const FieldValue& v, PrefabRef& out);
};

template <>
struct FieldTraits<Binding> {
  static FieldError read(const FieldValue& v, Binding& out);
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static FieldError read(const FieldValue& v, std::vector<T>& out) {
    if (v.kind == FieldValue::Kind::Null) {
      out.clear();
      return {};
    }
    if (v.kind != FieldValue::Kind::List) return kindMismatch("a list", v);
    std::vector<T> items(v.list.size());
    for (size_t i = 0; i < v.list.size(); ++i) {
      if (FieldError e = FieldTraits<T>::read(v.list[i], items[i]))
        return "item " + std::to_string(i) + ": " + *e;
    }
    out = std::move(items);
    return {};
  }
};

}  // namespace ww
