// Scene file text into the parser and checker, with every component type
// registered: any input either parses or fails with the loader's error.
#include <cstddef>
#include <cstdint>

#include "FuzzGame.h"
#include "platform/scene_data/SceneDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ww::fuzz::quietLog();
  ww::registerAllComponents();
  try {
    ww::SceneDocument::parse("Fuzz.json", ww::fuzz::textOf(data, size));
  } catch (const ww::SceneDataError&) {
    // the expected way to refuse
  }
  return 0;
}
