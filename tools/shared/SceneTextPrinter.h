// Prints generated scene JSON for people and for diffs: a value that fits on
// one line is written on one line, anything longer opens up one entry per
// line, and long lists of plain values are packed several to a line (with
// `packRows`, also lists of short rows such as [x, y, z, yaw] placements).
// Shared by the content tools; header-only, as the tools have no library.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace scenetext {

class SceneTextPrinter {
 public:
  using Json = nlohmann::ordered_json;

  SceneTextPrinter(size_t width, bool packRows) : width_(width), packRows_(packRows) {}

  std::string print(const Json& value) const {
    std::string out;
    write(value, 0, out);
    out += '\n';
    return out;
  }

 private:
  void write(const Json& value, size_t indent, std::string& out) const {
    const std::string flat = oneLine(value);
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

  // A list of plain values (or, with packRows, of flat rows of them).
  bool packable(const Json& value) const {
    if (!value.is_array()) return false;
    for (const Json& item : value) {
      if (item.is_object()) return false;
      if (!item.is_array()) continue;
      if (!packRows_) return false;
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
      const std::string item = oneLine(value[n]) + (n + 1 < value.size() ? "," : "");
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

  // One line with a space after each comma and colon, as people write it;
  // UTF-8 kept as it is.
  static std::string oneLine(const Json& value) {
    if (value.is_object()) {
      if (value.empty()) return "{}";
      std::string s = "{";
      size_t n = 0;
      for (auto it = value.begin(); it != value.end(); ++it, ++n) {
        if (n) s += ", ";
        s += Json(it.key()).dump() + ": " + oneLine(it.value());
      }
      return s + "}";
    }
    if (value.is_array()) {
      if (value.empty()) return "[]";
      std::string s = "[";
      for (size_t n = 0; n < value.size(); ++n) {
        if (n) s += ", ";
        s += oneLine(value[n]);
      }
      return s + "]";
    }
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
  }

  size_t width_;
  bool packRows_;
};

}  // namespace scenetext
