// Frame batch bookkeeping. Clearing keeps each vector's storage, so a
// steady scene allocates nothing per frame.
#include "platform/render/MeshBatches.h"

namespace ww {

void MeshBatches::clear() {
  for (OpaqueBatch& batch : opaque) {
    batch.instances.clear();
    batch.casterCount = batch.shadowOnlyCount = batch.mirroredBegin = batch.mirroredEnd = 0;
  }
  for (std::vector<MeshInstance>& list : blended) list.clear();
  for (std::vector<MeshInstance>& list : uncachedCasters) list.clear();
  casterCacheUsed = false;
  visible = hidden = culled = faded = 0;
}

size_t MeshBatches::blendedCount() const {
  size_t count = 0;
  for (const std::vector<MeshInstance>& list : blended) count += list.size();
  return count;
}

}  // namespace ww
