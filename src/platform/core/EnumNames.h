// Name tables for the small enumerations components take from scene data
// (alignments, fill methods, mesh kinds, particle shapes): lookup both ways,
// case-insensitive on reading, and the field reader that reports the
// accepted names on a bad one.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FieldTraits.h"

namespace ww::enum_names {

template <class T>
struct Named {
  T value;
  std::string_view name;
};

inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

template <class T, size_t N>
std::optional<T> fromName(const Named<T> (&table)[N], std::string_view name) {
  for (const Named<T>& entry : table)
    if (sameIgnoringCase(entry.name, name)) return entry.value;
  return std::nullopt;
}

template <class T, size_t N>
std::string_view nameOf(const Named<T> (&table)[N], const T& value) {
  for (const Named<T>& entry : table)
    if (entry.value == value) return entry.name;
  return "?";
}

template <class T, size_t N>
FieldError readField(const FieldValue& v, T& out, const Named<T> (&table)[N], const char* what) {
  if (v.kind != FieldValue::Kind::String) return kindMismatch(what, v);
  if (std::optional<T> found = fromName(table, v.text)) {
    out = *found;
    return {};
  }
  std::string accepted;
  for (const Named<T>& entry : table) {
    if (!accepted.empty()) accepted += ", ";
    accepted += entry.name;
  }
  return "unknown " + std::string(what) + " '" + v.text + "' (one of: " + accepted + ")";
}

}  // namespace ww::enum_names
