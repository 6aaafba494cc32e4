// The set of volume pairs in contact after the last step, as sorted keys of
// slot indices (lower slot first). Comparing it with the pairs found by a new
// step gives the enters and exits of that step, already in key order, which
// is what makes the event order reproducible.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ww {

class ContactPairs {
 public:
  using Key = std::uint64_t;

  struct Change {
    std::uint32_t lower;
    std::uint32_t upper;
    bool entered;  // false: the pair stopped touching
  };

  static Key keyOf(std::uint32_t slotA, std::uint32_t slotB);

  // Takes this step's pairs (any order, duplicates allowed), appends the
  // changes in key order and keeps the new set; found comes back holding the
  // old set, so the caller can clear it and reuse its memory.
  void advance(std::vector<Key>& found, std::vector<Change>& changes);
  // Forgets every pair with this slot, silently: no change is ever reported.
  void dropSlot(std::uint32_t slot);

  bool contains(std::uint32_t slotA, std::uint32_t slotB) const;
  std::size_t size() const { return current_.size(); }

 private:
  std::vector<Key> current_;  // sorted, unique
};

}  // namespace ww
