// The index of one grid level: maps a cell's (x, z) coordinates to the slot
// of that cell in the level's cell list. Open addressing with linear probing
// keeps a lookup to one or two cache lines, which is what a step spends its
// time on. Entries are never removed; an emptied cell simply stays listed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ww {

class CellTable {
 public:
  static constexpr std::uint32_t kMissing = 0xFFFFFFFFu;
  // Cell coordinates must stay within +-kCoordinateLimit; callers clamp to it.
  static constexpr std::int32_t kCoordinateLimit = 1 << 30;

  std::uint32_t find(std::int32_t cellX, std::int32_t cellZ) const;  // kMissing when absent
  void insert(std::int32_t cellX, std::int32_t cellZ, std::uint32_t value);  // must be absent
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    std::uint64_t key;
    std::uint32_t value;
  };

  static std::uint64_t keyOf(std::int32_t cellX, std::int32_t cellZ);
  std::size_t home(std::uint64_t key) const;
  void place(std::uint64_t key, std::uint32_t value);
  void grow();

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  unsigned shift_ = 64;
};

}  // namespace ww
