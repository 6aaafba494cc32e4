// Binning of static volumes into the grid levels. Levels are created on
// demand, so a map of small props uses one or two, and a stadium or a blast
// radius only adds a coarse level with few entries.
#include "platform/physics/StaticGrid.h"

#include <cmath>

namespace ww {

// Files static volumes by their x/z bounds in square cells, on levels whose cells grow by a fixed
// ratio. A volume lives on one level, the finest whose cells are at least as wide as its
// footprint, and its entry is copied into each cell of its range. bindings_ remembers the level
// and range, so removal returns to the same cells without needing the bounds.
StaticGrid::StaticGrid(float baseCellSize) : baseCellSize_(baseCellSize) {}

std::size_t StaticGrid::levelFor(const Aabb& bounds) {
  const double footprint = std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z);
  std::size_t level = 0;
  double cellSize = baseCellSize_;
  // With a base of 8 and a ratio of 4, a footprint of 20 passes 8 and stops at 32, level 1; one of
  // exactly 8 stays on level 0.
  while (cellSize < footprint) {
    cellSize *= kLevelRatio;
    ++level;
  }
  while (levels_.size() <= level) {
    Level added;
    added.inverseCellSize = 1.0 / (baseCellSize_ * std::pow(kLevelRatio, levels_.size()));
    levels_.push_back(std::move(added));
  }
  return level;
}

// The returned reference holds only until the next new cell, since cells may then move in memory.
StaticGrid::Cell& StaticGrid::cellAt(Level& level, std::int32_t x, std::int32_t z) {
  const std::uint32_t at = level.table.find(x, z);
  if (at != CellTable::kMissing) return level.cells[at];
  level.table.insert(x, z, static_cast<std::uint32_t>(level.cells.size()));
  level.cells.push_back(Cell{x, z, {}});
  return level.cells.back();
}

void StaticGrid::insert(std::uint32_t volume, const Aabb& bounds) {
  if (contains(volume)) return;
  const std::size_t levelIndex = levelFor(bounds);
  // Taken after levelFor, which may grow levels_ and invalidate an earlier reference.
  Level& level = levels_[levelIndex];
  const CellRange range = level.rangeOf(bounds);
  const Entry entry{volume, range.minX, range.minZ, bounds.min.x, bounds.min.z, bounds.max.x, bounds.max.z};
  for (std::int32_t x = range.minX; x <= range.maxX; ++x) {
    for (std::int32_t z = range.minZ; z <= range.maxZ; ++z) cellAt(level, x, z).entries.push_back(entry);
  }
  ++level.entryCount;
  if (bindings_.size() <= volume) bindings_.resize(volume + 1);
  bindings_[volume] = {static_cast<std::int32_t>(levelIndex), range};
  ++volumeCount_;
}

void StaticGrid::remove(std::uint32_t volume) {
  if (!contains(volume)) return;
  Binding& binding = bindings_[volume];
  Level& level = levels_[static_cast<std::size_t>(binding.level)];
  const CellRange& range = binding.range;
  for (std::int32_t x = range.minX; x <= range.maxX; ++x) {
    for (std::int32_t z = range.minZ; z <= range.maxZ; ++z) {
      // insert created each cell in this range and emptied cells stay in place, so the lookup
      // finds them.
      std::vector<Entry>& entries = level.cells[level.table.find(x, z)].entries;
      for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].volume != volume) continue;
        entries[i] = entries.back();
        entries.pop_back();
        break;
      }
    }
  }
  --level.entryCount;
  binding.level = -1;
  --volumeCount_;
}

bool StaticGrid::contains(std::uint32_t volume) const {
  return volume < bindings_.size() && bindings_[volume].level >= 0;
}

}  // namespace ww
