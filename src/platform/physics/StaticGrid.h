// The broadphase for static volumes: a stack of uniform grids (spatial hashes
// over x/z). Each volume lives in the finest level whose cells are at least
// its footprint, so it sits in at most 2 x 2 cells there, however big it is.
// A query visits, on each non-empty level, the cells its box covers and
// reports every volume whose x/z bounds meet the box exactly once.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/CellTable.h"

namespace ww {

class StaticGrid {
 public:
  static constexpr double kLevelRatio = 4.0;  // each level's cells are this much wider

  explicit StaticGrid(float baseCellSize);

  void insert(std::uint32_t volume, const Aabb& bounds);  // volume must not be in the grid
  void remove(std::uint32_t volume);                      // no effect when absent
  bool contains(std::uint32_t volume) const;
  std::size_t size() const { return volumeCount_; }
  float baseCellSize() const { return baseCellSize_; }

  // visit(volume) once for each volume whose x/z bounds meet area's (closed).
  template <class Visit>
  void query(const Aabb& area, Visit&& visit) const;

 private:
  struct Entry {
    std::uint32_t volume;
    std::int32_t firstCellX;  // the lowest cell of the volume's range, for reporting once
    std::int32_t firstCellZ;
    float minX, minZ, maxX, maxZ;
  };
  struct Cell {
    std::int32_t x;
    std::int32_t z;
    std::vector<Entry> entries;
  };
  struct CellRange {
    std::int32_t minX, minZ, maxX, maxZ;
    bool holds(const Cell& cell) const {
      return cell.x >= minX && cell.x <= maxX && cell.z >= minZ && cell.z <= maxZ;
    }
    std::uint64_t cellCount() const {
      return static_cast<std::uint64_t>(maxX - minX + 1) * static_cast<std::uint64_t>(maxZ - minZ + 1);
    }
  };
  struct Level {
    double inverseCellSize = 1.0;
    CellTable table;
    std::vector<Cell> cells;
    std::size_t entryCount = 0;
    std::int32_t cellOf(float coordinate) const;
    CellRange rangeOf(const Aabb& bounds) const;
  };
  struct Binding {
    std::int32_t level = -1;  // -1: not in the grid
    CellRange range{};
  };

  std::size_t levelFor(const Aabb& bounds);
  Cell& cellAt(Level& level, std::int32_t x, std::int32_t z);
  template <class Visit>
  static void visitCell(const Cell& cell, const CellRange& range, const Aabb& area, Visit& visit);

  float baseCellSize_;
  std::vector<Level> levels_;
  std::vector<Binding> bindings_;  // by volume index
  std::size_t volumeCount_ = 0;
};

inline std::int32_t StaticGrid::Level::cellOf(float coordinate) const {
  const double cell = std::floor(static_cast<double>(coordinate) * inverseCellSize);
  const double limit = CellTable::kCoordinateLimit;
  return static_cast<std::int32_t>(std::clamp(cell, -limit, limit));
}

inline StaticGrid::CellRange StaticGrid::Level::rangeOf(const Aabb& bounds) const {
  return {cellOf(bounds.min.x), cellOf(bounds.min.z), cellOf(bounds.max.x), cellOf(bounds.max.z)};
}

template <class Visit>
void StaticGrid::visitCell(const Cell& cell, const CellRange& range, const Aabb& area, Visit& visit) {
  for (const Entry& entry : cell.entries) {
    if (entry.maxX < area.min.x || entry.minX > area.max.x) continue;
    if (entry.maxZ < area.min.z || entry.minZ > area.max.z) continue;
    // A volume in several cells is reported only from the one cell where its
    // range and the query's range both begin; that cell is always visited.
    if (cell.x != std::max(entry.firstCellX, range.minX)) continue;
    if (cell.z != std::max(entry.firstCellZ, range.minZ)) continue;
    visit(entry.volume);
  }
}

template <class Visit>
void StaticGrid::query(const Aabb& area, Visit&& visit) const {
  for (const Level& level : levels_) {
    if (level.entryCount == 0) continue;
    const CellRange range = level.rangeOf(area);
    // A query wider than the level's population walks its cells instead of
    // probing every coordinate it covers.
    if (range.cellCount() > level.cells.size()) {
      for (const Cell& cell : level.cells) {
        if (range.holds(cell)) visitCell(cell, range, area, visit);
      }
      continue;
    }
    for (std::int32_t x = range.minX; x <= range.maxX; ++x) {
      for (std::int32_t z = range.minZ; z <= range.maxZ; ++z) {
        const std::uint32_t at = level.table.find(x, z);
        if (at != CellTable::kMissing) visitCell(level.cells[at], range, area, visit);
      }
    }
  }
}

}  // namespace ww
