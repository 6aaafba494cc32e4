// The enabled components of one type on active objects, per engine, kept
// by the components themselves: each joins in onEnable and leaves in
// onDisable (and in its destructor), so the drawer reads them each frame
// without searching the scene. They keep the order they came on in;
// leaving costs O(1) and the gaps close on the next read.
// Depends on: nothing beyond the standard library.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace ww {

class Engine;

// Where one component stands in its list; held by the component.
struct LiveSlot {
  const Engine* engine = nullptr;  // the engine whose list holds it; null when in none
  size_t index = 0;
};

template <class T, LiveSlot T::*kSlot>
class LiveList {
 public:
  static const std::vector<T*>& of(const Engine& engine) {
    auto found = lists().find(&engine);
    if (found == lists().end()) return none();
    closeGaps(found->second);
    return found->second.items;
  }

  static void join(T& item, const Engine& engine) {
    LiveSlot& slot = item.*kSlot;
    if (slot.engine) return;
    Entry& entry = lists()[&engine];
    slot.engine = &engine;
    slot.index = entry.items.size();
    entry.items.push_back(&item);
  }

  static void leave(T& item) {
    LiveSlot& slot = item.*kSlot;
    if (!slot.engine) return;
    auto found = lists().find(slot.engine);
    slot.engine = nullptr;
    if (found == lists().end()) return;
    Entry& entry = found->second;
    entry.items[slot.index] = nullptr;
    if (++entry.gaps == entry.items.size()) lists().erase(found);  // an engine's last one: forget the engine
  }

 private:
  struct Entry {
    std::vector<T*> items;  // null where one left since the last read
    size_t gaps = 0;
  };

  static void closeGaps(Entry& entry) {
    if (entry.gaps == 0) return;
    size_t kept = 0;
    for (T* item : entry.items) {
      if (!item) continue;
      (item->*kSlot).index = kept;
      entry.items[kept++] = item;
    }
    entry.items.resize(kept);
    entry.gaps = 0;
  }

  // Never freed: components of an engine that outlives static destruction may still leave.
  static std::unordered_map<const Engine*, Entry>& lists() {
    static auto* byEngine = new std::unordered_map<const Engine*, Entry>();
    return *byEngine;
  }
  static const std::vector<T*>& none() {
    static const std::vector<T*> empty;
    return empty;
  }
};

}  // namespace ww
