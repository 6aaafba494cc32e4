// Volume bookkeeping and the contact step. Statics sit in the grid; every
// other volume is a mover that queries the grid around itself and sweeps
// against the other movers along x, so a step never walks the statics.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace ww {
namespace {

// Keeps volumes in reusable slots and turns their overlaps into enter and exit events. An id pairs
// a slot index with a generation, and find rejects a stale one. Placing a volume refreshes its
// world bounds, which feed the grid and the sweep; tryPair then filters by flags and exact shape,
// and step compares the surviving keys with the last step's contacts. The slots, the mover list,
// the grid and the contact set have to agree, so adding, moving, disabling and removing a volume
// update whichever of them it appears in.
enum class PairFamily { None, Trigger, Collision };

// A trigger flag wins over a body: a trigger against a solid with a body is a Trigger pair, while
// two solids without a body make no pair. It is a template because Slot is private to PhysicsWorld
// and cannot be named here.
template <class Volume>
PairFamily familyOf(const Volume& a, const Volume& b) {
  if (a.isTrigger || b.isTrigger) return PairFamily::Trigger;
  if (a.hasBody || b.hasBody) return PairFamily::Collision;
  return PairFamily::None;
}

bool isCoordinate(float value) { return std::isfinite(value) && std::fabs(value) <= PhysicsWorld::kWorldLimit; }

bool isAcceptablePose(const Pose& pose) {
  return isCoordinate(pose.position.x) && isCoordinate(pose.position.y) && isCoordinate(pose.position.z) &&
         std::isfinite(pose.yawDegrees);
}

bool isAcceptableShape(const Shape& shape) {
  if (!shape.isValid()) return false;
  // The maximum runs over all sizes, even those the kind does not use, so a sphere with a huge
  // half extent is refused too.
  const float largest = std::max({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z,
                                  shape.radius, shape.halfHeight});
  return largest <= PhysicsWorld::kWorldLimit;
}

// Runs before the grid is built. A cell size of zero would stay zero however often the grid's
// level search multiplied it, and that loop would not end.
float acceptableCellSize(float cellSize) {
  if (std::isfinite(cellSize) && cellSize >= PhysicsWorld::kMinCellSize && cellSize <= PhysicsWorld::kWorldLimit) {
    return cellSize;
  }
  log::warning(fmt::format("physics: cell size {} refused, using {}", cellSize, PhysicsWorld::kDefaultCellSize));
  return PhysicsWorld::kDefaultCellSize;
}

ContactKind kindOf(PairFamily family, bool entered) {
  if (family == PairFamily::Collision) return entered ? ContactKind::CollisionEnter : ContactKind::CollisionExit;
  return entered ? ContactKind::TriggerEnter : ContactKind::TriggerExit;
}

}  // namespace

PhysicsWorld::PhysicsWorld(float cellSize) : grid_(acceptableCellSize(cellSize)) {}

const PhysicsWorld::Slot* PhysicsWorld::find(VolumeId id) const {
  if (id.isNull() || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  // Freeing a slot raises its generation, so an old id fails here even after the slot is taken
  // again.
  if (!slot.alive || slot.generation != id.generation) return nullptr;
  return &slot;
}

PhysicsWorld::Slot* PhysicsWorld::find(VolumeId id) {
  return const_cast<Slot*>(static_cast<const PhysicsWorld*>(this)->find(id));
}

// May grow slots_, which invalidates Slot references, so add takes its reference only after this
// call.
std::uint32_t PhysicsWorld::takeSlot() {
  if (freeSlots_.empty()) {
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
  }
  const std::uint32_t index = freeSlots_.back();
  freeSlots_.pop_back();
  return index;
}

void PhysicsWorld::place(std::uint32_t index, const Shape& shape, const Pose& pose) {
  Slot& slot = slots_[index];
  slot.pose = pose;
  // shape may refer to this slot's own placed shape, as in setPose; the new PlacedShape is
  // complete before it replaces the old one.
  slot.placed = PlacedShape(shape, pose);
  slot.bounds = slot.placed.bounds();
}

void PhysicsWorld::addToBroadphase(std::uint32_t index) {
  const Slot& slot = slots_[index];
  if (slot.isStatic && slot.enabled) grid_.insert(index, slot.bounds);
}

void PhysicsWorld::removeFromBroadphase(std::uint32_t index) {
  if (slots_[index].isStatic) grid_.remove(index);
}

VolumeId PhysicsWorld::add(const VolumeDesc& desc) {
  if (!isAcceptableShape(desc.shape) || !isAcceptablePose(desc.pose)) {
    log::warning("physics: volume refused, its shape or pose is out of range");
    return {};
  }
  const std::uint32_t index = takeSlot();
  Slot& slot = slots_[index];
  slot.alive = true;
  slot.enabled = desc.enabled;
  slot.isTrigger = desc.isTrigger;
  slot.hasBody = desc.hasBody;
  slot.isStatic = desc.isStatic;
  slot.user = desc.user;
  place(index, desc.shape, desc.pose);
  if (!slot.isStatic) {
    // moverAt mirrors the position in movers_, so remove finds the entry without a search.
    slot.moverAt = static_cast<std::uint32_t>(movers_.size());
    movers_.push_back(index);
  }
  addToBroadphase(index);
  return idOf(index);
}

bool PhysicsWorld::remove(VolumeId id) {
  Slot* slot = find(id);
  if (slot == nullptr) return false;
  removeFromBroadphase(id.index);
  if (slot->moverAt != kNotMoving) {
    // The last mover fills the gap: with movers_ {4, 7, 9}, removing slot 4 leaves {9, 7} and slot
    // 9 gets moverAt 0. When the removed mover is itself the last, it is written onto itself and
    // popped.
    const std::uint32_t last = movers_.back();
    movers_[slot->moverAt] = last;
    slots_[last].moverAt = slot->moverAt;
    movers_.pop_back();
  }
  // The index will be reused, so a pair left behind would pass to the next volume in this slot.
  contacts_.dropSlot(id.index);
  // Generation 0 is skipped on wrapping: 0xFFFFFFFF is followed by 1.
  const std::uint32_t nextGeneration = slot->generation + 1 == 0 ? 1 : slot->generation + 1;
  *slot = Slot{};
  slot->generation = nextGeneration;
  freeSlots_.push_back(id.index);
  return true;
}

bool PhysicsWorld::contains(VolumeId id) const { return find(id) != nullptr; }

std::optional<VolumeDesc> PhysicsWorld::describe(VolumeId id) const {
  const Slot* slot = find(id);
  if (slot == nullptr) return std::nullopt;
  VolumeDesc desc;
  desc.shape = slot->placed.shape();
  desc.pose = slot->pose;
  desc.user = slot->user;
  desc.isTrigger = slot->isTrigger;
  desc.hasBody = slot->hasBody;
  desc.isStatic = slot->isStatic;
  desc.enabled = slot->enabled;
  return desc;
}

void* PhysicsWorld::user(VolumeId id) const {
  const Slot* slot = find(id);
  return slot == nullptr ? nullptr : slot->user;
}

bool PhysicsWorld::setPose(VolumeId id, const Pose& pose) {
  Slot* slot = find(id);
  if (slot == nullptr || !isAcceptablePose(pose)) return false;
  // The grid files a static under its old bounds and ignores an insert for a volume it still
  // holds, so the volume has to leave before place and return after it. For a mover or a disabled
  // static both calls change nothing.
  removeFromBroadphase(id.index);
  place(id.index, slot->placed.shape(), pose);
  addToBroadphase(id.index);
  return true;
}

bool PhysicsWorld::setShape(VolumeId id, const Shape& shape) {
  Slot* slot = find(id);
  if (slot == nullptr || !isAcceptableShape(shape)) return false;
  removeFromBroadphase(id.index);
  place(id.index, shape, slot->pose);
  addToBroadphase(id.index);
  return true;
}

bool PhysicsWorld::setEnabled(VolumeId id, bool enabled) {
  Slot* slot = find(id);
  if (slot == nullptr) return false;
  if (slot->enabled == enabled) return true;
  // Set before addToBroadphase, which reads this flag and inserts only enabled statics.
  slot->enabled = enabled;
  if (enabled) {
    addToBroadphase(id.index);
    return true;
  }
  removeFromBroadphase(id.index);
  contacts_.dropSlot(id.index);
  return true;
}

bool PhysicsWorld::isEnabled(VolumeId id) const {
  const Slot* slot = find(id);
  return slot != nullptr && slot->enabled;
}

bool PhysicsWorld::inContact(VolumeId a, VolumeId b) const {
  return contains(a) && contains(b) && contacts_.contains(a.index, b.index);
}

void PhysicsWorld::tryPair(std::uint32_t first, std::uint32_t second) {
  const Slot& a = slots_[first];
  const Slot& b = slots_[second];
  if (familyOf(a, b) == PairFamily::None) return;
  if (!a.placed.overlaps(b.placed)) return;
  found_.push_back(ContactPairs::keyOf(first, second));
}

void PhysicsWorld::findMoverStaticPairs() {
  for (const std::uint32_t mover : movers_) {
    const Slot& slot = slots_[mover];
    if (!slot.enabled) continue;
    grid_.query(slot.bounds, [this, mover](std::uint32_t other) { tryPair(mover, other); });
  }
}

// Sort-and-sweep along x: movers are few, but a blast of debris bodies should
// not turn into every-body-against-every-body.
void PhysicsWorld::findMoverMoverPairs() {
  sweep_.clear();
  for (const std::uint32_t mover : movers_) {
    if (slots_[mover].enabled) sweep_.push_back(mover);
  }
  // Equal left edges are ordered by slot index, so the sweep order does not depend on the order of
  // movers_.
  std::sort(sweep_.begin(), sweep_.end(), [this](std::uint32_t a, std::uint32_t b) {
    const float minA = slots_[a].bounds.min.x;
    const float minB = slots_[b].bounds.min.x;
    return minA < minB || (minA == minB && a < b);
  });
  for (std::size_t i = 0; i < sweep_.size(); ++i) {
    const Aabb& reach = slots_[sweep_[i]].bounds;
    for (std::size_t j = i + 1; j < sweep_.size(); ++j) {
      const Aabb& other = slots_[sweep_[j]].bounds;
      // The list is sorted by min.x, so nothing later can reach back: if this body ends at x = 5
      // and the next starts at 5.2, the rest start at 5.2 or beyond. Equal edges go on, because
      // touching counts.
      if (other.min.x > reach.max.x) break;
      if (reach.overlaps(other)) tryPair(sweep_[i], sweep_[j]);
    }
  }
}

ContactEvent PhysicsWorld::eventOf(const ContactPairs::Change& change) const {
  // Pairs in the set always name two live, enabled volumes: removing or
  // disabling one drops its pairs, so flags read here are the pair's own.
  const PairFamily family = familyOf(slots_[change.lower], slots_[change.upper]);
  return {kindOf(family, change.entered), idOf(change.lower), idOf(change.upper)};
}

const std::vector<ContactEvent>& PhysicsWorld::step() {
  found_.clear();
  findMoverStaticPairs();
  findMoverMoverPairs();
  changes_.clear();
  contacts_.advance(found_, changes_);
  events_.clear();
  for (const ContactPairs::Change& change : changes_) events_.push_back(eventOf(change));
  return events_;
}

// Every enabled volume the probe overlaps, as ids in slot order, gathered
// before any visit runs so that visits may change the world.
std::vector<VolumeId> PhysicsWorld::sphereHits(const PlacedShape& probe) const {
  const Aabb area = probe.bounds();
  std::vector<std::uint32_t> hits;
  grid_.query(area, [&](std::uint32_t index) {
    if (probe.overlaps(slots_[index].placed)) hits.push_back(index);
  });
  for (const std::uint32_t mover : movers_) {
    const Slot& slot = slots_[mover];
    if (slot.enabled && slot.bounds.overlaps(area) && probe.overlaps(slot.placed)) hits.push_back(mover);
  }
  // The grid and movers_ each give their own order; sorting by slot index makes the visit order
  // independent of both.
  std::sort(hits.begin(), hits.end());
  std::vector<VolumeId> ids;
  ids.reserve(hits.size());
  for (const std::uint32_t index : hits) ids.push_back(idOf(index));
  return ids;
}

std::size_t PhysicsWorld::overlapSphere(glm::vec3 centre, float radius,
                                        const std::function<void(VolumeId)>& visit) const {
  const Pose where{centre, 0.0f};
  const Shape ball = Shape::sphere(radius);
  // An empty visit returns 0 here, as calling it would throw.
  if (!visit || !isAcceptablePose(where) || !isAcceptableShape(ball)) return 0;
  std::size_t visited = 0;
  // Ids carry the generation, so if a visit removes a volume and a new one takes its slot, the old
  // id is stale and the newcomer is not visited in its place.
  for (const VolumeId id : sphereHits(PlacedShape(ball, where))) {
    if (!isEnabled(id)) continue;  // an earlier visit disabled or removed it
    visit(id);
    ++visited;
  }
  return visited;
}

}  // namespace ww
