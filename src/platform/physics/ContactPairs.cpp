// Step-to-step diff of the contact set by one merge of two sorted lists:
// cost follows the number of pairs in contact, not the number of volumes.
#include "platform/physics/ContactPairs.h"

#include <algorithm>

namespace ww {
namespace {

// These two undo keyOf: the high 32 bits hold the lower slot, the low 32 bits the upper.
std::uint32_t lowerOf(ContactPairs::Key key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t upperOf(ContactPairs::Key key) { return static_cast<std::uint32_t>(key); }

ContactPairs::Change changeOf(ContactPairs::Key key, bool entered) {
  return {lowerOf(key), upperOf(key), entered};
}

}  // namespace

// Ordering the slots first gives a pair one key either way round: (7, 3) and (3, 7) both pack as 3
// above 7.
ContactPairs::Key ContactPairs::keyOf(std::uint32_t slotA, std::uint32_t slotB) {
  const std::uint32_t lower = std::min(slotA, slotB);
  const std::uint32_t upper = std::max(slotA, slotB);
  return (static_cast<Key>(lower) << 32) | upper;
}

// With {A, B} kept and {B, C} found, A is reported as left, C as entered and B not at all. Changes
// are appended, never cleared here.
void ContactPairs::advance(std::vector<Key>& found, std::vector<Change>& changes) {
  std::sort(found.begin(), found.end());
  // A pair found twice would otherwise match once and then be reported as entering.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::size_t was = 0;
  std::size_t now = 0;
  while (was < current_.size() || now < found.size()) {
    if (now == found.size() || (was < current_.size() && current_[was] < found[now])) {
      changes.push_back(changeOf(current_[was++], false));
    } else if (was == current_.size() || found[now] < current_[was]) {
      changes.push_back(changeOf(found[now++], true));
    } else {
      ++was;
      ++now;
    }
  }
  // The caller's vector comes back holding the previous step's keys, so it must be cleared before
  // it is refilled.
  current_.swap(found);
}

// Pairs vanish without an exit change. remove_if keeps the remaining order, which advance and
// contains rely on.
void ContactPairs::dropSlot(std::uint32_t slot) {
  current_.erase(std::remove_if(current_.begin(), current_.end(),
                                [slot](Key key) { return lowerOf(key) == slot || upperOf(key) == slot; }),
                 current_.end());
}

bool ContactPairs::contains(std::uint32_t slotA, std::uint32_t slotB) const {
  return std::binary_search(current_.begin(), current_.end(), keyOf(slotA, slotB));
}

}  // namespace ww
