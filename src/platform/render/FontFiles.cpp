// The font search: the override folder, then the folders distributions
// install DejaVu into. The first readable file wins.
#include "platform/render/FontFiles.h"

#include <cstdlib>
#include <fstream>

namespace ww {
namespace {

bool readable(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

}  // namespace

std::string FontFiles::find(const char* fileName) {
  std::string folders[] = {"", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                           "/usr/share/fonts/TTF", "/usr/local/share/fonts"};
  if (const char* override = std::getenv("WW_FONT_DIR")) folders[0] = override;
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const std::string path = folder + "/" + fileName;
    if (readable(path)) return path;
  }
  return {};
}

std::string FontFiles::regular() { return find("DejaVuSans.ttf"); }
std::string FontFiles::bold() { return find("DejaVuSans-Bold.ttf"); }

}  // namespace ww
