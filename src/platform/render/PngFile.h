// Writing a frame to disk as PNG, for screenshots and the render checks.
// Pixels come in as RGBA rows from the top.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ww {

class PngFile {
 public:
  // RGBA, 4 bytes a pixel, rows from the top. False when the file could not be written.
  static bool write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace ww
