// Line breaking of the printed scene: one line when it fits, else one
// entry per line.
#include "ScenePrinter.h"

namespace menugen {

// Turns a JSON value into indented text ending in one newline. Each value is first tried on one
// line and broken only when it is too wide: lists of plain values are packed, other containers get
// one entry per line and recurse two spaces deeper.
std::string ScenePrinter::print(const Json& value) const {
  std::string out;
  write(value, 0, out);
  out += '\n';
  return out;
}

void ScenePrinter::write(const Json& value, size_t indent, std::string& out) const {
  const std::string flat = oneLine(value);
  const bool container = (value.is_object() || value.is_array()) && !value.empty();
  // The width test counts the indent and the value, not the key before it or the comma after it.
  // Scalars and empty containers cannot be broken and are written whole, however long.
  if (!container || indent + flat.size() <= width_) {
    out += flat;
    return;
  }
  if (plainList(value)) {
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

// A list of texts or numbers: as many per line as fit.
void ScenePrinter::writePacked(const Json& value, size_t indent, std::string& out) const {
  out += "[\n";
  std::string line;
  for (size_t n = 0; n < value.size(); ++n) {
    const std::string item = oneLine(value[n]) + (n + 1 < value.size() ? "," : "");
    // The extra 1 is the space before the item. At width 140 and indent 2, a line holds up to 136
    // characters of items. The check for an empty line lets an item that is too wide stand alone
    // without a blank line before it.
    if (!line.empty() && indent + 2 + line.size() + 1 + item.size() > width_) {
      out.append(indent + 2, ' ');
      out += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + item;
  }
  // Writes out the last line, which holds at least one item because write sends only non-empty
  // lists here.
  out.append(indent + 2, ' ');
  out += line + '\n';
  out.append(indent, ' ');
  out += ']';
}

bool ScenePrinter::plainList(const Json& value) {
  if (!value.is_array()) return false;
  for (const Json& item : value)
    if (item.is_object() || item.is_array()) return false;
  return true;
}

// Spaced after commas and colons, as people write it; UTF-8 kept as it is.
std::string ScenePrinter::oneLine(const Json& value) {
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
  // Strict handling makes dump throw on invalid UTF-8 instead of printing altered text.
  return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

}  // namespace menugen
