// Prints scene JSON for people and diffs: a value that fits on one line is
// written on one line, anything longer opens up one entry per line. Large
// lists of placements then read as one [x, y, z, yaw] per line.
#pragma once
#include <string>

#include "JsonBits.h"

namespace citygen {

class CompactJsonPrinter {
 public:
  explicit CompactJsonPrinter(size_t width = 150) : width_(width) {}

  std::string print(const Json& value) const {
    std::string out;
    write(value, 0, out);
    out += '\n';
    return out;
  }

 private:
  void write(const Json& value, size_t indent, std::string& out) const {
    const std::string flat = spaced(value);
    const bool container = (value.is_object() || value.is_array()) && !value.empty();
    if (!container || indent + flat.size() <= width_) {
      out += flat;
      return;
    }
    if (packable(value)) {
      writePacked(value, indent, out);
      return;
    }
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    size_t n = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++n) {
      out.append(indent + 2, ' ');
      if (object) out += Json(it.key()).dump() + ": ";
      write(it.value(), indent + 2, out);
      if (n + 1 < value.size()) out += ',';
      out += '\n';
    }
    out.append(indent, ' ');
    out += object ? '}' : ']';
  }

  // A long list of small flat entries (placements, number lists).
  static bool packable(const Json& value) {
    if (!value.is_array()) return false;
    for (const Json& item : value) {
      if (item.is_object()) return false;
      if (item.is_array())
        for (const Json& inner : item)
          if (inner.is_array() || inner.is_object()) return false;
    }
    return true;
  }

  // Several entries per line, as many as fit.
  void writePacked(const Json& value, size_t indent, std::string& out) const {
    out += "[\n";
    std::string line;
    for (size_t n = 0; n < value.size(); ++n) {
      std::string item = spaced(value[n]) + (n + 1 < value.size() ? "," : "");
      if (!line.empty() && indent + 2 + line.size() + 1 + item.size() > width_) {
        out.append(indent + 2, ' ');
        out += line + '\n';
        line.clear();
      }
      line += (line.empty() ? "" : " ") + item;
    }
    out.append(indent + 2, ' ');
    out += line + '\n';
    out.append(indent, ' ');
    out += ']';
  }

  // One line with a space after each comma and colon, as people write it.
  static std::string spaced(const Json& value) {
    if (value.is_object()) {
      if (value.empty()) return "{}";
      std::string s = "{";
      size_t n = 0;
      for (auto it = value.begin(); it != value.end(); ++it, ++n) {
        if (n) s += ", ";
        s += Json(it.key()).dump() + ": " + spaced(it.value());
      }
      return s + "}";
    }
    if (value.is_array()) {
      if (value.empty()) return "[]";
      std::string s = "[";
      for (size_t n = 0; n < value.size(); ++n) {
        if (n) s += ", ";
        s += spaced(value[n]);
      }
      return s + "]";
    }
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
  }

  size_t width_;
};

}  // namespace citygen
