// Prints scene data for people and for diffs: whatever fits on one line is
// written on one line, anything longer opens up one entry per line, and long
// lists of plain values are packed several to a line.
#pragma once
#include <string>

#include "SceneJson.h"

namespace menugen {

class ScenePrinter {
 public:
  explicit ScenePrinter(size_t width = 140) : width_(width) {}

  std::string print(const Json& value) const;

 private:
  void write(const Json& value, size_t indent, std::string& out) const;
  void writePacked(const Json& value, size_t indent, std::string& out) const;
  static bool plainList(const Json& value);
  static std::string oneLine(const Json& value);

  size_t width_;
};

}  // namespace menugen
