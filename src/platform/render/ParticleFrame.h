// A frame's particles as the particle pass draws them: the soft billboards
// and the chunks, each list in the order the emitters came on.
#pragma once
#include <vector>

#include "platform/render/ChunkInstance.h"
#include "platform/render/ParticleInstance.h"

namespace ww {

struct ParticleFrame {
  std::vector<ParticleInstance> soft;
  std::vector<ChunkInstance> chunks;

  size_t size() const { return soft.size() + chunks.size(); }
  void clear() {
    soft.clear();
    chunks.clear();
  }
};

}  // namespace ww
