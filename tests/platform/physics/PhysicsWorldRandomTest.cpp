// A seeded random city against an all-pairs reference: movers wander, grow
// and shrink, statics are moved, toggled, removed and added, and after every
// step the world's events must equal, in order, what testing every pair of
// volumes says they are.
#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"

namespace ww {
namespace {

using Events = std::vector<ContactEvent>;

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  // Drawn from the raw engine so both standard libraries give the same city.
  float uniform(float low, float high) {
    // Dropping 8 bits leaves 24, which a float holds exactly, and the factor is 2 to the power
    // -24, so the fraction lies in [0, 1). A raw draw of 0x80000000 gives 0.5, the middle of the
    // range.
    return low + (high - low) * static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
  }
  // The count must not be zero, as it is the divisor.
  std::uint32_t below(std::uint32_t count) { return engine_() % count; }
  bool chance(float probability) { return uniform(0.0f, 1.0f) < probability; }

 private:
  std::mt19937 engine_;
};

// Everything the reference knows comes from the calls made on the world, not
// from the world itself; only the ids are the world's.
class AllPairsReference {
 public:
  // Entries are keyed by slot index, so a volume that reuses a freed slot takes the place of the
  // old one under its new id.
  void add(VolumeId id, const VolumeDesc& desc) { volumes_[id.index] = {id, desc}; }
  void remove(VolumeId id) {
    volumes_.erase(id.index);
    drop(id.index);
  }
  void setEnabled(VolumeId id, bool enabled) {
    VolumeDesc& desc = volumes_.at(id.index).desc;
    // Switching off forgets the contacts at once and without exits. A volume switched off and on
    // between two steps therefore enters again.
    if (desc.enabled && !enabled) drop(id.index);
    desc.enabled = enabled;
  }
  // Pose and shape may be edited through this reference. The enabled flag must go through
  // setEnabled, which also drops the contacts.
  VolumeDesc& desc(VolumeId id) { return volumes_.at(id.index).desc; }

  Events step() {
    // The two lists run in parallel. They are filled in map order, by ascending index, so each
    // pair built below has its lower index first.
    std::vector<const Entry*> live;
    std::vector<PlacedShape> placed;
    for (const auto& [index, entry] : volumes_) {
      if (!entry.desc.enabled) continue;
      live.push_back(&entry);
      placed.emplace_back(entry.desc.shape, entry.desc.pose);
    }
    std::map<std::pair<std::uint32_t, std::uint32_t>, ContactKind> touching;
    for (std::size_t i = 0; i < live.size(); ++i) {
      for (std::size_t j = i + 1; j < live.size(); ++j) {
        const VolumeDesc& a = live[i]->desc;
        const VolumeDesc& b = live[j]->desc;
        if (a.isStatic && b.isStatic) continue;
        // One trigger is enough to make a trigger pair, even when a body is involved. Two solids
        // count only if at least one has a body.
        const bool trigger = a.isTrigger || b.isTrigger;
        if (!trigger && !a.hasBody && !b.hasBody) continue;
        if (!placed[i].overlaps(placed[j])) continue;
        touching[{live[i]->id.index, live[j]->id.index}] =
            trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter;
      }
    }
    Events events;
    // A contact that is gone now ends with the exit matching the kind it began with. Looking up
    // both ids works because remove and setEnabled have already dropped the contacts of volumes
    // that left.
    for (const auto& [pair, kind] : contacts_) {
      if (touching.count(pair) == 0) events.push_back({exitOf(kind), idOf(pair.first), idOf(pair.second)});
    }
    for (const auto& [pair, kind] : touching) {
      if (contacts_.count(pair) == 0) events.push_back({kind, idOf(pair.first), idOf(pair.second)});
    }
    // Exits and enters were gathered separately and must be interleaved by pair. A pair is never
    // in both groups, so no two events compare equal and the order is fully determined.
    std::sort(events.begin(), events.end(), [](const ContactEvent& x, const ContactEvent& y) {
      return x.a.index != y.a.index ? x.a.index < y.a.index : x.b.index < y.b.index;
    });
    contacts_ = touching;
    return events;
  }

 private:
  struct Entry {
    VolumeId id;
    VolumeDesc desc;
  };

  static ContactKind exitOf(ContactKind enter) {
    return enter == ContactKind::TriggerEnter ? ContactKind::TriggerExit : ContactKind::CollisionExit;
  }
  VolumeId idOf(std::uint32_t index) const { return volumes_.at(index).id; }
  void drop(std::uint32_t index) {
    for (auto it = contacts_.begin(); it != contacts_.end();) {
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
      it = (it->first.first == index || it->first.second == index) ? contacts_.erase(it) : std::next(it);
    }
  }

  std::map<std::uint32_t, Entry> volumes_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, ContactKind> contacts_;
};

class RandomCity {
 public:
  static constexpr float kHalfMap = 100.0f;

  explicit RandomCity(std::uint32_t seed) : dice_(seed) {}

  void build(int statics, int movers) {
    for (int i = 0; i < statics; ++i) addVolume(randomStatic());
    for (int i = 0; i < movers; ++i) addVolume(randomMover());
  }

  // One frame of play: everything the game might do between two steps.
  void play() {
    // Wandering comes first because the removals and additions below change ids_, which must not
    // happen during this loop. Disabled movers wander too, so they may be switched on somewhere
    // new.
    for (const VolumeId id : ids_) {
      VolumeDesc& desc = reference_.desc(id);
      if (desc.isStatic) continue;
      wander(id, desc);
    }
    if (dice_.chance(0.4f)) moveRandomStatic();
    if (dice_.chance(0.4f)) toggleRandomVolume();
    if (dice_.chance(0.15f)) removeRandomVolume();
    if (dice_.chance(0.15f)) addVolume(dice_.chance(0.8f) ? randomStatic() : randomMover());
  }

  PhysicsWorld world;
  AllPairsReference reference_;

 private:
  // On a cell border, across one, or anywhere: borders are where grids fail.
  float coordinate() {
    const float cell = PhysicsWorld::kDefaultCellSize;
    const float anywhere = dice_.uniform(-kHalfMap, kHalfMap);
    switch (dice_.below(3)) {
      // Floor, unlike truncation, also rounds down left of the origin, so negative coordinates
      // land on a proper border as well.
      case 0: return std::floor(anywhere / cell) * cell;
      case 1: return std::floor(anywhere / cell) * cell + dice_.uniform(-0.3f, 0.3f);
      default: return anywhere;
    }
  }

  Shape randomShape(float smallest, float largest) {
    const float size = dice_.uniform(smallest, largest);
    switch (dice_.below(3)) {
      case 0: return Shape::box({size, dice_.uniform(0.2f, 5.0f), dice_.uniform(smallest, largest)});
      case 1: return Shape::sphere(size);
      default: return Shape::cylinder(size, dice_.uniform(0.2f, 5.0f));
    }
  }

  VolumeDesc randomStatic() {
    VolumeDesc desc;
    const float pick = dice_.uniform(0.0f, 1.0f);
    // About 85% are small, down to zero size, 12% reach 8 and 3% reach 60, so a few statics spread
    // over much of the map.
    desc.shape = pick < 0.85f ? randomShape(0.0f, 2.0f) : pick < 0.97f ? randomShape(2.0f, 8.0f) : randomShape(8.0f, 60.0f);
    // Braced lists are evaluated left to right, so the dice are drawn in a fixed order. Plain
    // function arguments would leave that order to the compiler and change the city.
    desc.pose = {{coordinate(), dice_.uniform(0.0f, 4.0f), coordinate()}, dice_.chance(0.5f) ? 0.0f : dice_.uniform(-360, 360)};
    desc.isStatic = true;
    desc.isTrigger = dice_.chance(0.6f);
    desc.hasBody = dice_.chance(0.05f);
    desc.enabled = dice_.chance(0.95f);
    return desc;
  }

  VolumeDesc randomMover() {
    VolumeDesc desc;
    desc.shape = randomShape(0.5f, 4.0f);
    desc.pose = {{coordinate(), dice_.uniform(0.0f, 4.0f), coordinate()}, dice_.uniform(-180, 180)};
    desc.isTrigger = dice_.chance(0.5f);
    desc.hasBody = dice_.chance(0.5f);
    return desc;
  }

  // The reference learns of a volume only once the world has accepted it. A failed ASSERT leaves
  // just this helper, not the test that called it.
  void addVolume(const VolumeDesc& desc) {
    const VolumeId id = world.add(desc);
    ASSERT_FALSE(id.isNull());
    reference_.add(id, desc);
    ids_.push_back(id);
  }

  // desc is the reference's own entry, so editing it updates the reference, and the same values
  // are then handed to the world.
  void wander(VolumeId id, VolumeDesc& desc) {
    glm::vec3& at = desc.pose.position;
    at.x += dice_.uniform(-2.5f, 2.5f);
    at.z += dice_.uniform(-2.5f, 2.5f);
    at.x = std::clamp(at.x, -kHalfMap, kHalfMap);
    at.z = std::clamp(at.z, -kHalfMap, kHalfMap);
    desc.pose.yawDegrees += dice_.uniform(-20, 20);
    ASSERT_TRUE(world.setPose(id, desc.pose));
    // One mover in ten changes shape per frame and one in ten of those becomes a blast, so a given
    // mover swells about once in a hundred frames.
    if (!dice_.chance(0.1f)) return;
    // Grows like the tornado, or swells to a blast radius now and then.
    desc.shape = dice_.chance(0.1f) ? Shape::sphere(dice_.uniform(20.0f, 30.0f)) : randomShape(0.5f, 4.0f);
    ASSERT_TRUE(world.setShape(id, desc.shape));
  }

  VolumeId randomId() { return ids_[dice_.below(static_cast<std::uint32_t>(ids_.size()))]; }

  void moveRandomStatic() {
    const VolumeId id = randomId();
    VolumeDesc& desc = reference_.desc(id);
    // The pick is made among all volumes, so a mover simply means that no static moves this frame.
    if (!desc.isStatic) return;
    desc.pose.position = {coordinate(), desc.pose.position.y, coordinate()};
    ASSERT_TRUE(world.setPose(id, desc.pose));
  }

  void toggleRandomVolume() {
    const VolumeId id = randomId();
    const bool enabled = !reference_.desc(id).enabled;
    ASSERT_TRUE(world.setEnabled(id, enabled));
    reference_.setEnabled(id, enabled);
  }

  void removeRandomVolume() {
    const std::size_t at = dice_.below(static_cast<std::uint32_t>(ids_.size()));
    const VolumeId id = ids_[at];
    ASSERT_TRUE(world.remove(id));
    reference_.remove(id);
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(at));
    removed_.push_back(id);
    // Every id ever removed is checked again, since later additions may have reused its slot.
    for (const VolumeId stale : removed_) ASSERT_FALSE(world.contains(stale));
  }

  Dice dice_;
  std::vector<VolumeId> ids_;
  std::vector<VolumeId> removed_;
};

TEST(PhysicsWorldRandomTest, StepsMatchAllPairsReference) {
  RandomCity city(20240611u);
  city.build(1500, 12);
  std::size_t enters = 0;
  for (int frame = 0; frame < 150; ++frame) {
    city.play();
    const Events expected = city.reference_.step();
    const Events actual = city.world.step();
    // This stops at the first mismatch, because both sides carry their contacts over and later
    // frames would only repeat the difference.
    ASSERT_EQ(actual, expected) << "frame " << frame;
    for (const ContactEvent& event : actual) {
      enters += event.kind == ContactKind::TriggerEnter || event.kind == ContactKind::CollisionEnter;
    }
  }
  // Guards against a city so sparse that both sides agree by reporting next to nothing.
  EXPECT_GT(enters, 500u);
}

}  // namespace
}  // namespace ww
