// The maps' printer: 150 columns, with placements packed as [x, y, z, yaw]
// rows several to a line.
#pragma once
#include "../shared/SceneTextPrinter.h"

namespace citygen {

class CompactJsonPrinter : public scenetext::SceneTextPrinter {
 public:
  CompactJsonPrinter() : SceneTextPrinter(150, true) {}
};

}  // namespace citygen
