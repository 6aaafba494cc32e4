// Open-addressing table of grid cells. Capacity is a power of two kept at
// most half full; the home slot comes from a multiplicative (Fibonacci) hash
// of the packed coordinates, so neighbouring cells spread over the table.
#include "platform/physics/CellTable.h"

namespace ww {
namespace {

// Both halves hold INT32_MIN, which clamped coordinates never reach.
constexpr std::uint64_t kEmptyKey = 0x8000000080000000ull;
constexpr std::size_t kFirstCapacity = 64;

}  // namespace

std::uint64_t CellTable::keyOf(std::int32_t cellX, std::int32_t cellZ) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cellX)) << 32) |
         static_cast<std::uint32_t>(cellZ);
}

std::size_t CellTable::home(std::uint64_t key) const {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

std::uint32_t CellTable::find(std::int32_t cellX, std::int32_t cellZ) const {
  if (count_ == 0) return kMissing;
  const std::uint64_t key = keyOf(cellX, cellZ);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = home(key);; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.key == key) return slot.value;
    if (slot.key == kEmptyKey) return kMissing;
  }
}

void CellTable::insert(std::int32_t cellX, std::int32_t cellZ, std::uint32_t value) {
  if ((count_ + 1) * 2 > slots_.size()) grow();
  place(keyOf(cellX, cellZ), value);
  ++count_;
}

void CellTable::place(std::uint64_t key, std::uint32_t value) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = home(key);
  while (slots_[at].key != kEmptyKey) at = (at + 1) & mask;
  slots_[at] = {key, value};
}

void CellTable::grow() {
  const std::size_t capacity = slots_.empty() ? kFirstCapacity : slots_.size() * 2;
  std::vector<Slot> old(capacity, Slot{kEmptyKey, 0});
  old.swap(slots_);
  shift_ = 64;
  for (std::size_t bits = capacity; bits > 1; bits >>= 1) --shift_;
  for (const Slot& slot : old) {
    if (slot.key != kEmptyKey) place(slot.key, slot.value);
  }
}

}  // namespace ww
