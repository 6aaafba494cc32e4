// The physics facility: which volumes touch, and when that starts and stops.
// Owns volumes (shape, pose, flags, the caller's tag), the broadphase, the
// pairs in contact and the contact events of each step. Does not own motion
// (callers place volumes; nothing integrates velocity or pushes bodies apart)
// nor the link to scene objects (adapters keep it in `user`).
// Depends on: core (log), glm.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/Aabb.h"
#include "platform/physics/ContactEvent.h"
#include "platform/physics/ContactPairs.h"
#include "platform/physics/PlacedShape.h"
#include "platform/physics/Pose.h"
#include "platform/physics/Shape.h"
#include "platform/physics/StaticGrid.h"
#include "platform/physics/VolumeDesc.h"
#include "platform/physics/VolumeId.h"

namespace ww {

// A step, run after the caller has placed volumes for it:
//  - finds every pair of enabled volumes that overlap (touching counts, see
//    PlacedShape), except two statics, which are never tested together;
//  - a pair counts when at least one is a trigger (trigger contact) or both
//    are solid and at least one carries a body (collision contact);
//  - reports Enter for pairs that started to touch since the last step and
//    Exit for pairs that stopped, once each, sorted by (a.index, b.index);
//  - costs in proportion to the moving volumes and what lies near them, not
//    to the number of statics on the map.
// Disabling or removing a volume drops its pairs on the spot and reports
// nothing for them, not even an Exit: from then on it takes no contacts.
// Enabling it again while it still overlaps gives a new Enter next step.
class PhysicsWorld {
 public:
  // Finest grid cell in metres. About twice a car's length, so at city-block
  // density a cell holds a prop or two and a tornado covers a few cells;
  // houses and towers settle in the 32 m and 128 m levels by themselves.
  // Measured on a mixed city, 6 to 12 m all do within a few per cent; 4 m
  // and 16 m cost about a fifth more.
  static constexpr float kDefaultCellSize = 8.0f;
  static constexpr float kMinCellSize = 0.01f;
  // Positions and sizes beyond this many metres are refused as data faults.
  static constexpr float kWorldLimit = 1.0e6f;

  explicit PhysicsWorld(float cellSize = kDefaultCellSize);  // bad sizes fall back to the default

  VolumeId add(const VolumeDesc& desc);  // null id (and a warning) for a bad shape or pose
  bool remove(VolumeId id);              // false for a null or stale id; pairs dropped silently
  bool contains(VolumeId id) const;      // names a volume that is still in the world
  std::optional<VolumeDesc> describe(VolumeId id) const;  // its current state; empty when stale
  void* user(VolumeId id) const;                          // nullptr when stale

  bool setPose(VolumeId id, const Pose& pose);     // false when stale or the pose is bad
  bool setShape(VolumeId id, const Shape& shape);  // false when stale or the shape is bad
  bool setEnabled(VolumeId id, bool enabled);      // false when stale
  bool isEnabled(VolumeId id) const;               // false when stale

  // Evaluates overlaps and returns this step's events (valid until the next
  // step). A handler that disables or removes a volume should make the
  // adapter skip that volume's remaining events: check isEnabled() first.
  const std::vector<ContactEvent>& step();
  const std::vector<ContactEvent>& events() const { return events_; }  // the last step's

  // Calls visit for each enabled volume (trigger or solid, static or not)
  // that overlaps the sphere, in slot order; returns how many were visited.
  // visit may change the world; volumes it disables or removes are skipped.
  std::size_t overlapSphere(glm::vec3 centre, float radius,
                            const std::function<void(VolumeId)>& visit) const;

  bool inContact(VolumeId a, VolumeId b) const;  // the pair touched at the last step
  std::size_t contactCount() const { return contacts_.size(); }
  std::size_t volumeCount() const { return slots_.size() - freeSlots_.size(); }
  float cellSize() const { return grid_.baseCellSize(); }

 private:
  static constexpr std::uint32_t kNotMoving = 0xFFFFFFFFu;

  struct Slot {
    bool alive = false;
    bool enabled = false;
    bool isTrigger = false;
    bool hasBody = false;
    bool isStatic = false;
    std::uint32_t generation = 1;
    PlacedShape placed;
    Aabb bounds;
    Pose pose;
    void* user = nullptr;
    std::uint32_t moverAt = kNotMoving;  // position in movers_
  };

  const Slot* find(VolumeId id) const;
  Slot* find(VolumeId id);
  VolumeId idOf(std::uint32_t index) const { return {index, slots_[index].generation}; }
  std::uint32_t takeSlot();
  void place(std::uint32_t index, const Shape& shape, const Pose& pose);
  void addToBroadphase(std::uint32_t index);
  void removeFromBroadphase(std::uint32_t index);
  void findMoverStaticPairs();
  void findMoverMoverPairs();
  std::vector<VolumeId> sphereHits(const PlacedShape& probe) const;
  void tryPair(std::uint32_t first, std::uint32_t second);
  ContactEvent eventOf(const ContactPairs::Change& change) const;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;  // reused last-freed first, so ids are reproducible
  std::vector<std::uint32_t> movers_;     // every non-static volume, enabled or not
  StaticGrid grid_;                       // enabled statics only
  ContactPairs contacts_;
  std::vector<ContactPairs::Key> found_;  // scratch of step()
  std::vector<ContactPairs::Change> changes_;
  std::vector<std::uint32_t> sweep_;
  std::vector<ContactEvent> events_;
};

}  // namespace ww
