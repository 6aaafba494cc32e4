// Scene file parsing: structure, registry look-ups and clear messages.
#include "platform/scene_data/SceneDocument.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene_data/SceneJsonReader.h"

namespace ww {
namespace {

using nlohmann::json;

// Turns the JSON tree of a scene into entries and refuses a bad scene before any object exists.
// Each section is read into the document first; only then are prefab names checked, so a
// definition may use one that comes later, and the object count comes last because it looks
// prefabs up without testing for a miss. Component types and field names are resolved in the
// registry on the way, so they must be registered before a parse. Field values are not copied:
// entries point into the document's JSON, which has to stay in place as long as they are used.
constexpr uint64_t kObjectCap = uint64_t{1} << 40;  // sums saturate here, far above any limit

// Serves one parse: parseRoot appends to the document's lists and adds to its placement count, so
// a second run on the same document would double them.
class Parser {
 public:
  explicit Parser(SceneDocument& doc) : doc_(doc) {}

  void parseRoot() {
    const json& root = doc_.root;
    if (!root.is_object()) fail("", "", "the file must hold a JSON object");
    // Unknown keys are refused before any section is read, so a misspelt "object" stops the load
    // instead of giving an empty scene.
    for (auto it = root.begin(); it != root.end(); ++it) {
      const std::string& key = it.key();
      if (key != "scene" && key != "prefabs" && key != "objects" && key != "placements" && key != "comment" &&
          key != "icons")
        fail("", "", fmt::format("unknown top-level key '{}'", key));
    }
    // Each section is optional and tested first, since operator[] on a const json must not be
    // given a missing key.
    if (root.contains("prefabs")) {
      const json& prefabs = root["prefabs"];
      if (!prefabs.is_object()) fail("", "", "'prefabs' must be an object of name: definition");
      for (auto it = prefabs.begin(); it != prefabs.end(); ++it)
        doc_.prefabs[it.key()] = parseObject(it.value(), "prefab " + it.key(), true);
    }
    if (root.contains("objects")) {
      const json& objects = root["objects"];
      if (!objects.is_array()) fail("", "", "'objects' must be a list");
      for (const json& o : objects) doc_.objects.push_back(parseObject(o, "", false));
    }
    if (root.contains("placements")) {
      const json& placements = root["placements"];
      if (!placements.is_array()) fail("", "", "'placements' must be a list");
      for (const json& p : placements) doc_.placements.push_back(parsePlacement(p));
      // Placements keep no pointers into the JSON, so this part can go. Field entries point into
      // "prefabs" and "objects", whose nodes stay where they are when a sibling key is erased.
      doc_.root.erase("placements");  // held as numbers now; the text form is not needed again
    }
    if (root.contains("icons")) parseIcons(root["icons"]);
    // Has to run before the count, which dereferences the look-up of each prefab name.
    checkPrefabNames();
    checkObjectCount();
  }

 private:
  void parseIcons(const json& icons) {
    if (!icons.is_object()) fail("", "", "'icons' must be an object of sprite: icon name");
    for (auto it = icons.begin(); it != icons.end(); ++it) {
      if (!it.value().is_string()) fail("", "icons", fmt::format("the icon of sprite '{}' must be a name", it.key()));
      doc_.icons[it.key()] = it.value().get<std::string>();
    }
  }

  // Joins the parts that are given, so an empty path or where leaves no gap: with path "Door" and
  // where "field 'tag'" the message reads "file: object 'Door': field 'tag': expected a text".
  [[noreturn]] void fail(const std::string& path, const std::string& where, const std::string& what) const {
    std::string message = doc_.file;
    if (!path.empty()) message += fmt::format(": object '{}'", path);
    if (!where.empty()) message += ": " + where;
    throw SceneDataError(message + ": " + what);
  }

  // A text entry of an object ("" when absent); named by the parent's path, since the
  // object's own path is made from these texts.
  std::string textOf(const json& o, const char* key, const std::string& parentPath) const {
    auto it = o.find(key);
    if (it == o.end()) return {};
    if (!it->is_string()) {
      const std::string where = parentPath.empty() ? std::string() : parentPath + ": ";
      fail("", fmt::format("{}an entry's field '{}'", where, key), "expected a text");
    }
    return it->get<std::string>();
  }

  Vec3 readVec3(const json& v, const std::string& path, const char* key) const {
    // A bare number is taken in place of the list, for position and rotation as well as for scale.
    if (v.is_number()) return Vec3(v.get<float>());
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
      fail(path, fmt::format("field '{}'", key), "expected a list of 3 numbers");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }

  ObjectEntry parseObject(const json& o, const std::string& parentPath, bool isPrefabRoot) {
    if (!o.is_object()) fail(parentPath, "", "an object entry must be a JSON object");
    ObjectEntry entry;
    // These three are read ahead of the loop because the path is made from them, and the messages
    // in the loop need the path.
    entry.id = textOf(o, "id", parentPath);
    entry.prefab = textOf(o, "prefab", parentPath);
    entry.name = textOf(o, "name", parentPath);
    // An absent name falls back to the prefab, then the id, then "Object": {"id": "d1"} is named
    // "d1", and with "prefab": "Gate" added it is "Gate". A name given as "" stays empty. The
    // builder relies on the prefab fallback to tell that a placing has no name of its own.
    if (entry.name.empty() && !o.contains("name"))
      entry.name = entry.prefab.empty() ? (entry.id.empty() ? std::string("Object") : entry.id) : entry.prefab;
    const std::string label = entry.id.empty() ? entry.name : fmt::format("{} (id {})", entry.name, entry.id);
    // Paths grow from parent to child: a prefab root is "prefab Gate", and its child Hinge with id
    // h is "prefab Gate/Hinge (id h)".
    entry.path = isPrefabRoot ? parentPath : (parentPath.empty() ? label : parentPath + "/" + label);
    for (auto it = o.begin(); it != o.end(); ++it) {
      const std::string& key = it.key();
      const json& v = it.value();
      if (key == "id" || key == "name" || key == "prefab" || key == "comment") {
        // The other three texts were already checked by textOf, so in practice this catches a
        // "comment" that is not a text.
        if (!v.is_string()) fail(entry.path, fmt::format("field '{}'", key), "expected a text");
      } else if (key == "tag") {
        if (!v.is_string()) fail(entry.path, "field 'tag'", "expected a text");
        entry.tag = v.get<std::string>();
      } else if (key == "active") {
        if (!v.is_boolean()) fail(entry.path, "field 'active'", "expected a boolean");
        entry.active = v.get<bool>();
      } else if (key == "position") {
        entry.position = readVec3(v, entry.path, "position");
        entry.hasPosition = true;
      } else if (key == "rotation") {
        entry.rotation = readVec3(v, entry.path, "rotation");
        entry.hasRotation = true;
      } else if (key == "scale") {
        entry.scale = readVec3(v, entry.path, "scale");
        entry.hasScale = true;
      } else if (key == "components") {
        if (!v.is_array()) fail(entry.path, "field 'components'", "expected a list");
        for (const json& c : v) entry.components.push_back(parseComponent(c, entry.path));
      } else if (key == "children") {
        if (!v.is_array()) fail(entry.path, "field 'children'", "expected a list");
        for (const json& c : v) entry.children.push_back(parseObject(c, entry.path, false));
      } else if (key == "set") {
        parseOverrides(v, entry);
      } else {
        fail(entry.path, "", fmt::format("unknown key '{}'", key));
      }
    }
    // Tested after the loop, once all keys have been read, so the order of keys in the file does
    // not matter. Empty lists pass.
    if (!entry.prefab.empty() && (!entry.components.empty() || !entry.children.empty()))
      fail(entry.path, "", "a prefab placement sets fields with 'set', not 'components' or 'children'");
    return entry;
  }

  ComponentEntry parseComponent(const json& c, const std::string& path) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      fail(path, "", "a component entry needs a \"type\" text");
    ComponentEntry entry;
    const std::string typeName = c["type"].get<std::string>();
    entry.type = TypeRegistry::global().find(typeName);
    if (!entry.type) fail(path, fmt::format("component '{}'", typeName), "unknown component type");
    // The JSON object iterates its keys in sorted order, so fields are queued, and later bound, by
    // name and not in file order.
    for (auto it = c.begin(); it != c.end(); ++it) {
      const std::string& key = it.key();
      if (key == "type" || key == "comment") continue;
      // "type", "comment" and "enabled" are taken before the registry look-up, so a component
      // field with one of these names cannot be set from a "components" entry.
      if (key == "enabled") {
        if (!it.value().is_boolean()) fail(path, fmt::format("component '{}': field 'enabled'", typeName), "expected a boolean");
        entry.enabled = it.value().get<bool>();
        continue;
      }
      const FieldInfo* field = entry.type->field(key);
      if (!field) fail(path, fmt::format("component '{}': field '{}'", typeName, key), "unknown field");
      // Stores the address of the value inside the document, not a copy.
      entry.fields.push_back({field, &it.value()});
    }
    return entry;
  }

  void parseOverrides(const json& v, ObjectEntry& entry) {
    if (!v.is_object()) fail(entry.path, "field 'set'", "expected an object of Type: {field: value}");
    for (auto it = v.begin(); it != v.end(); ++it) {
      const ComponentType* type = TypeRegistry::global().find(it.key());
      if (!type) fail(entry.path, fmt::format("set '{}'", it.key()), "unknown component type");
      if (!it.value().is_object()) fail(entry.path, fmt::format("set '{}'", it.key()), "expected an object of fields");
      for (auto f = it.value().begin(); f != it.value().end(); ++f) {
        const FieldInfo* field = type->field(f.key());
        if (!field) fail(entry.path, fmt::format("component '{}': field '{}'", it.key(), f.key()), "unknown field");
        // No key is reserved here: even "enabled" is looked up as a field of the type.
        entry.overrides.push_back({type, {field, &f.value()}});
      }
    }
  }

  PlacementEntry parsePlacement(const json& p) {
    PlacementEntry entry;
    if (!p.is_object() || !p.contains("prefab") || !p["prefab"].is_string())
      fail("", "placement", "a placement needs a \"prefab\" text");
    entry.prefab = p["prefab"].get<std::string>();
    entry.path = "placements of " + entry.prefab;
    if (p.contains("parent")) {
      const json& parent = p["parent"];
      // rfind with position 0 looks at the first character only, so this is a "starts with" test;
      // an empty text fails it too. Whether an object has that id is found out when the placement
      // is built.
      if (!parent.is_string() || parent.get<std::string>().rfind('@', 0) != 0)
        fail(entry.path, "field 'parent'", "expected an object reference \"@id\"");
      entry.parentId = parent.get<std::string>().substr(1);
    }
    if (!p.contains("at") || !p["at"].is_array()) fail(entry.path, "field 'at'", "expected a list of [x, y, z, yaw]");
    // The limit covers all placement entries of the scene together and is tested before the
    // reserves below, so an oversized list is refused before memory is set aside for it. Exactly
    // 100,000 pass.
    if (doc_.placementCount + p["at"].size() > kMaxPlacements)
      fail(entry.path, "field 'at'", fmt::format("more than {} placements in one scene", kMaxPlacements));
    doc_.placementCount += p["at"].size();
    entry.at.reserve(p["at"].size());
    entry.scales.reserve(p["at"].size());
    for (const json& a : p["at"]) {
      if (!a.is_array() || (a.size() != 4 && a.size() != 5))
        fail(entry.path, "field 'at'", "each entry must be [x, y, z, yaw] or [x, y, z, yaw, scale]");
      for (const json& n : a)
        if (!n.is_number()) fail(entry.path, "field 'at'", "each entry must hold numbers only");
      entry.at.push_back({a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()});
      // Pushed in step with the position above: the builder reads both lists with one index, so
      // they must stay equally long. The default of 1 is the value for which it skips scaling.
      entry.scales.push_back(a.size() == 5 ? a[4].get<float>() : 1.0f);
    }
    for (auto it = p.begin(); it != p.end(); ++it)
      if (it.key() != "prefab" && it.key() != "at" && it.key() != "parent" && it.key() != "comment")
        fail(entry.path, "", fmt::format("unknown key '{}'", it.key()));
    return entry;
  }

  void checkPrefabNames() {
    // A lambda cannot call itself by name, so it is passed to itself as `self` to walk the
    // children.
    auto checkUse = [&](const ObjectEntry& entry, auto&& self) -> void {
      if (!entry.prefab.empty() && doc_.prefabs.find(entry.prefab) == doc_.prefabs.end())
        fail(entry.path, "field 'prefab'", fmt::format("no prefab named '{}'", entry.prefab));
      for (auto& child : entry.children) self(child, self);
    };
    for (auto& [name, entry] : doc_.prefabs) checkUse(entry, checkUse);
    for (auto& entry : doc_.objects) checkUse(entry, checkUse);
    for (auto& p : doc_.placements)
      if (doc_.prefabs.find(p.prefab) == doc_.prefabs.end())
        fail(p.path, "field 'prefab'", fmt::format("no prefab named '{}'", p.prefab));
  }

  // Objects one copy of a prefab makes, its nested prefabs expanded; a prefab that
  // holds itself, or nests too deep, is refused here.
  uint64_t prefabSize(const std::string& name, int depth) {
    // Keeps the count quick when prefabs share others: without it, each of ten levels holding two
    // copies of the next would double the work, about a thousand walks for the last one.
    if (auto known = sizes_.find(name); known != sizes_.end()) return known->second;
    const ObjectEntry& entry = doc_.prefabs.find(name)->second;
    if (depth >= kMaxPrefabNesting)
      fail(entry.path, "", fmt::format("prefabs nest more than {} deep (a prefab inside itself?)", kMaxPrefabNesting));
    const uint64_t size = treeSize(entry, depth + 1);
    // Stored only after the whole tree has been counted, so a prefab that holds itself never finds
    // its own size and runs on until the depth check stops it.
    sizes_[name] = size;
    return size;
  }

  uint64_t treeSize(const ObjectEntry& entry, int depth) {
    // A placing adds no object of its own, since it becomes the prefab's root. Depth passes
    // unchanged through children and grows only when a definition is entered.
    if (!entry.prefab.empty()) return prefabSize(entry.prefab, depth);
    uint64_t size = 1;
    // Both terms are at most 2^40, so the sum cannot wrap before it is cut back to the cap.
    for (const ObjectEntry& child : entry.children) size = std::min(size + treeSize(child, depth), kObjectCap);
    return size;
  }

  // The whole scene is counted before anything is built, so a file of prefabs that
  // expand each other is refused before it takes the memory.
  void checkObjectCount() {
    uint64_t total = 0;
    // The error names the entry that takes the total over the limit, which need not be the largest
    // one.
    auto add = [&](uint64_t count, const std::string& path) {
      total = std::min(total + count, kObjectCap);
      if (total > kMaxObjects) fail(path, "", fmt::format("the scene would make more than {} objects", kMaxObjects));
    };
    // Definitions are checked even when nothing places them, as a field can refer to a prefab by
    // name and build it later. Their sizes do not go into the total.
    for (auto& [name, entry] : doc_.prefabs) {
      const uint64_t size = prefabSize(name, 0);
      if (size > kMaxObjects) fail(entry.path, "", fmt::format("one copy would make more than {} objects", kMaxObjects));
    }
    for (const ObjectEntry& entry : doc_.objects) add(treeSize(entry, 0), entry.path);
    // Placements multiply: 1,000 positions of a prefab of 600 objects make 600,000 and are
    // refused. The product cannot wrap, with at most 100,000 positions and each size already
    // checked against the object limit.
    for (const PlacementEntry& p : doc_.placements)
      add(std::min<uint64_t>(p.at.size() * prefabSize(p.prefab, 0), kObjectCap), p.path);
    doc_.objectCount = total;
  }

  SceneDocument& doc_;
  std::map<std::string, uint64_t, std::less<>> sizes_;
};

}  // namespace

std::shared_ptr<SceneDocument> SceneDocument::parse(std::string file, const std::string& text) {
  // Allocated before parsing so that the JSON is in its final place when entries start pointing
  // into it. A copy of the document would have entries that still point into the first one.
  auto doc = std::make_shared<SceneDocument>();
  doc->file = std::move(file);
  doc->root = readSceneJson(doc->file, text);
  Parser(*doc).parseRoot();
  return doc;
}

}  // namespace ww
