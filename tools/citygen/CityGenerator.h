// The generator's front: a map profile in, the whole scene out (as JSON or
// as the committed text), plus the checks a shipped map must pass. Header
// only, so the benchmark and the tests build the same scenes in memory.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CityLayout.h"
#include "CompactJsonPrinter.h"
#include "GrowthCheck.h"
#include "HudBuilder.h"
#include "MatchPrefabs.h"
#include "MatchRig.h"
#include "PrefabCatalog.h"
#include "../shared/SpriteIconTable.h"
#include "PropPrefabs.h"

namespace citygen {

// Turns a map profile into a full scene and judges whether the map can ship. The constructor lets
// CityLayout place everything, and the const methods then read that finished layout, so repeated
// calls describe the same city. scene() joins prefabs, single objects and placement lists, then
// derives the icon table from the result; sceneText() prints it. problems() draws on kindCounts()
// and growth(), but scene() doesn't consult it, so a caller that cares has to ask.
class CityGenerator {
 public:
  static constexpr size_t kMinimumDestructibles = 2000;

  // The whole city is laid out here, so construction does the heavy work and throws
  // std::out_of_range if the layout names a prefab the catalogue lacks.
  explicit CityGenerator(const MapProfile& profile) : profile_(profile), layout_(profile) {}

  const CityLayout& layout() const { return layout_; }

  // Throws std::runtime_error when a sprite can't be resolved, so no partial scene is returned.
  Json scene() const {
    Json prefabs = Json::object();
    for (const DestructibleKind& k : PrefabCatalog::kinds()) prefabs[k.prefab] = PrefabCatalog::prefab(k);
    prefabs["pickupTempo"] = MatchPrefabs::timePickup();
    prefabs["pickupNuke"] = MatchPrefabs::nukePickup();
    prefabs["efeitoTempo"] = MatchPrefabs::timeBurst();
    prefabs["explosaoNuke"] = MatchPrefabs::nukeBlast();
    prefabs["barril"] = MatchPrefabs::barrel();
    prefabs["explosaoBarril"] = MatchPrefabs::barrelBlast();
    prefabs["destrocoBarril"] = MatchPrefabs::barrelScrap();
    prefabs["cataVento"] = PropPrefabs::windmill();
    prefabs["placaGiratoria"] = PropPrefabs::spinningSign();
    prefabs["celularGigante"] = PropPrefabs::phoneBillboard();
    prefabs["balao"] = PropPrefabs::balloon();

    const MatchRig rig(profile_, layout_);
    Json objects = Json::array({rig.camera()});
    for (const CityLayout::GroundPlane& p : layout_.planes()) objects.push_back(plane(p));
    objects.push_back(rig.tornado());
    objects.push_back(rig.matchManager());
    objects.push_back(rig.startPoints());
    objects.push_back(rig.pickupSpawner());
    objects.push_back(MatchRig::pause());
    objects.push_back(MatchRig::soundManager());
    objects.push_back(HudBuilder::missionPopUpOwner());
    objects.push_back(HudBuilder(profile_).canvas());

    Json placements = Json::array();
    // A prefab with no spots gets no placement entry, though its definition stays in the prefabs
    // table.
    auto place = [&](const std::string& prefab, const std::vector<CityLayout::Spot>& spots) {
      if (!spots.empty()) placements.push_back(placement(prefab, spots));
    };
    for (const auto& [prefab, spots] : layout_.placements()) place(prefab, spots);
    // These props are not catalogue kinds, so they come from their own layout lists; each name
    // here must match a key set in prefabs above.
    place("barril", layout_.barrels());
    place("cataVento", layout_.windmills());
    place("placaGiratoria", layout_.spinningSigns());
    place("celularGigante", layout_.phoneBillboards());
    place("balao", layout_.balloons());

    Json scene = {{"scene", profile_.name},
                  {"comment", "Made by tools/citygen from a fixed seed: regenerate it (citygen --all assets/scenes) "
                              "rather than editing by hand."},
                  {"prefabs", prefabs},
                  {"objects", objects},
                  {"placements", placements}};
    // The icon table is worked out from the assembled scene, so this has to follow the prefabs and
    // objects. The error names just the first unresolved sprite; there may be more.
    std::vector<std::string> unknown;
    Json icons = scenetext::iconsTable(scene, unknown);
    if (!unknown.empty()) throw std::runtime_error("sprite without an icon or a plain shape: " + unknown.front());
    scene["icons"] = std::move(icons);
    return scene;
  }

  std::string sceneText() const { return CompactJsonPrinter().print(scene()); }

  // Counts per mission kind (idObjeto).
  std::map<std::string, size_t> kindCounts() const {
    std::map<std::string, size_t> counts;
    // Gives each idObjeto an entry even at zero, which lets problems() name a kind that has no
    // copies. Prefabs sharing an idObjeto are summed: 30 and 12 spots count as 42.
    for (const DestructibleKind& k : PrefabCatalog::kinds()) counts[k.idObjeto] += 0;
    for (const auto& [prefab, spots] : layout_.placements()) counts[PrefabCatalog::kind(prefab).idObjeto] += spots.size();
    return counts;
  }

  // Condenses the layout to one group per prefab, with its threshold, gain and number of copies;
  // positions play no part in the check.
  GrowthCheck::Outcome growth() const {
    std::vector<GrowthCheck::Group> groups;
    for (const auto& [prefab, spots] : layout_.placements()) {
      const DestructibleKind& k = PrefabCatalog::kind(prefab);
      groups.push_back({prefab, k.threshold, k.gain, static_cast<int>(spots.size())});
    }
    return GrowthCheck::run(groups);
  }

  // What keeps this map from shipping; empty when it is fine.
  std::vector<std::string> problems() const {
    // Failures are collected rather than stopping at the first, so one run reports all that these
    // checks find.
    std::vector<std::string> found;
    if (layout_.destructibleCount() < kMinimumDestructibles)
      found.push_back("only " + std::to_string(layout_.destructibleCount()) + " destructible objects");
    for (const auto& [kind, count] : kindCounts())
      if (count == 0) found.push_back("no object of kind " + kind);
    if (layout_.pickupPlaces().size() < 3) found.push_back("fewer than three pick-up places");
    const GrowthCheck::Outcome g = growth();
    if (!g.finishable) found.push_back("can't be cleared: stuck at scale " + std::to_string(g.scaleThen) + " before " + g.blockedBy);
    return found;
  }

 private:
  static Json plane(const CityLayout::GroundPlane& p) {
    Json mesh = {{"type", "MeshRenderer"}, {"mesh", "plane"}, {"color", p.color}, {"castsShadows", false}};
    // The optional keys are left out when empty instead of being written as empty strings.
    if (!p.secondaryColor.empty()) mesh["secondaryColor"] = p.secondaryColor;
    if (!p.detail.empty()) mesh["detail"] = p.detail;
    return {{"name", p.name}, {"position", vec3(p.x, p.y, p.z)}, {"scale", vec3(p.sizeX, 1, p.sizeZ)},
            {"components", Json::array({mesh})}};
  }

  static Json placement(const std::string& prefab, const std::vector<CityLayout::Spot>& spots) {
    Json at = Json::array();
    // Each spot becomes x, height, z, yaw, with the height fixed at 0: a spot at x 9, z -10, yaw 0
    // is written as 9, 0, -10, 0.
    for (const CityLayout::Spot& s : spots) at.push_back(Json::array({num(s.x), 0, num(s.z), num(s.yaw)}));
    return {{"prefab", prefab}, {"at", at}};
  }

  MapProfile profile_;
  CityLayout layout_;
};

}  // namespace citygen
