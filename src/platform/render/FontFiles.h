// Where the UI's typefaces come from: DejaVu Sans and DejaVu Sans Bold from
// the system's font folders (the fonts-dejavu-core package), never from the
// repository. WW_FONT_DIR, when set, is searched first.
#pragma once
#include <string>

namespace ww {

class FontFiles {
 public:
  static std::string regular();  // a readable path, or "" when none was found
  static std::string bold();     // "" when the bold face is missing (text then draws regular)

 private:
  static std::string find(const char* fileName);
};

}  // namespace ww
