// Building objects from parsed entries and binding their fields.
#include "platform/scene_data/SceneBuilder.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/core/EngineBuilders.h"
#include "platform/core/Log.h"
#include "platform/scene_data/CallText.h"
#include "platform/scene_data/JsonPrefab.h"

namespace ww {
// Makes object trees from parsed entries first and fills component fields afterwards, because a
// field may name an object that is built later. Building an entry records its id in a scope and
// queues its fields together with that scope; a prefab copy gets a fresh scope, while values set
// on it from outside search the scope around it. Binding drains the queue in order, turning JSON
// into field values and "@" texts into objects, components, prefabs or bindings. Objects must be
// built before placements that hang on them, and the final bind comes last. Errors are thrown,
// leaving the made objects for the caller to discard.
void SceneBuilder::fail(const std::string& where, const std::string& what) const {
  throw SceneDataError(fmt::format("{}: {}: {}", doc_->file, where, what));
}

GameObject* SceneBuilder::build(const ObjectEntry& entry, GameObject* parent, Scope& scope, int depth) {
  if (!entry.prefab.empty()) return buildPrefabInstance(entry, parent, scope, depth);
  GameObject& object = EngineBuilders::createDormant(engine_, entry.name, parent);
  // Recorded before anything below can throw, so a failed build can still find this object and
  // discard it.
  made_.push_back(&object);
  object.setTag(entry.tag);
  object.setId(entry.id);
  object.setActive(entry.active);
  applyTransform(object, entry);
  if (!entry.id.empty()) {
    // Ids are unique per scope only: two copies of a prefab may each hold a "hinge", two scene
    // objects may not. An object without an id never enters the scope, so no reference can reach
    // it.
    if (!scope.emplace(entry.id, &object).second) fail(fmt::format("object '{}'", entry.path), "the id is used twice");
  }
  attachComponents(object, entry, scope);
  for (const ObjectEntry& child : entry.children) build(child, &object, scope, depth);
  return &object;
}

GameObject* SceneBuilder::buildPrefabInstance(const ObjectEntry& placing, GameObject* parent, Scope& outer, int depth) {
  // Depth counts prefabs entered, not levels of children: depths 0 to 15 pass and 16 throws, which
  // ends the recursion of a prefab that holds itself.
  if (depth >= kMaxPrefabNesting) fail(fmt::format("object '{}'", placing.path), "prefabs nest too deep (a prefab inside itself?)");
  auto found = doc_->prefabs.find(placing.prefab);
  if (found == doc_->prefabs.end()) fail(fmt::format("object '{}'", placing.path), "no prefab named '" + placing.prefab + "'");
  Scope& inner = newScope();  // ids inside a prefab are its own
  // The definition is built in full first, then the placing's values are laid over its root.
  // Whatever the placing leaves at its default keeps the definition's value.
  GameObject* root = build(found->second, parent, inner, depth + 1);
  if (!placing.id.empty() && !outer.emplace(placing.id, root).second)
    fail(fmt::format("object '{}'", placing.path), "the id is used twice");
  if (!placing.id.empty()) root->setId(placing.id);
  // The parser names an unnamed placing after its prefab, so equal names count as "no name given"
  // and the root keeps the name from its definition.
  if (placing.name != placing.prefab) root->setName(placing.name);
  if (placing.tag != "Untagged") root->setTag(placing.tag);
  if (!placing.active) root->setActive(false);
  applyTransform(*root, placing);
  for (const OverrideEntry& o : placing.overrides) {
    Component* target = nullptr;
    for (auto& c : root->components())
      if (TypeRegistry::global().typeOf(*c) == o.type) target = c.get();
    if (!target)
      fail(fmt::format("object '{}': set '{}'", placing.path, o.type->name), "the prefab has no such component");
    // Queued after the prefab's own fields and so bound after them: if the definition sets a field
    // to 1 and the placing sets it to 5, both are applied and 5 stays. An "@id" here is looked up
    // among the ids around the placing, not those inside the prefab.
    pending_.push_back({target, o.type, o.field, &outer, placeOf(fmt::format("object '{}'", placing.path))});
  }
  return root;
}

GameObject* SceneBuilder::buildPlacement(const PlacementEntry& placement, size_t index) {
  GameObject* parent = nullptr;
  if (!placement.parentId.empty()) {
    // Only ids already in the scene's own scope are found, so the parent must be built before this
    // call, and an object inside a prefab copy cannot be a parent.
    auto it = sceneScope().find(placement.parentId);
    if (it == sceneScope().end()) fail(fmt::format("'{}'", placement.path), "dangling parent reference '@" + placement.parentId + "'");
    parent = it->second;
  }
  ObjectEntry placing;
  placing.prefab = placement.prefab;
  placing.name = placement.prefab;
  placing.path = fmt::format("{} #{}", placement.path, index);
  const Vec4 at = placement.at[index];
  placing.hasPosition = placing.hasRotation = true;
  placing.position = Vec3(at.x, at.y, at.z);
  placing.rotation = Vec3(0, at.w, 0);
  // A placed copy sets nothing from outside, so its references all point inside it:
  // it is bound now, which keeps a scene of many placements from holding every
  // pending field (and every copy's id table) until the end of the load.
  const size_t firstPending = pending_.size();
  const size_t places = places_.size();
  const size_t scopes = scopes_.size();
  GameObject* root = buildPrefabInstance(placing, parent, sceneScope(), 0);
  bindFrom(firstPending);
  // Binding empties places_ when nothing was pending before this copy; the min keeps resize from
  // growing it again with blank texts. Otherwise this drops just the texts the copy added.
  places_.resize(std::min(places_.size(), places));
  // Must follow the bind: the copy's pending fields point into these scopes until then.
  scopes_.resize(scopes);
  // Multiplies the scale from the definition instead of replacing it: a root scaled 2 and placed
  // at 1.5 ends at 3.
  if (placement.scales[index] != 1.0f)
    root->transform().setLocalScale(root->transform().localScale() * placement.scales[index]);
  return root;
}

void SceneBuilder::applyTransform(GameObject& object, const ObjectEntry& entry) {
  Transform& t = object.transform();
  if (entry.hasPosition) t.setLocalPosition(entry.position);
  if (entry.hasRotation) t.setLocalEulerAngles(entry.rotation);
  if (entry.hasScale) t.setLocalScale(entry.scale);
}

void SceneBuilder::attachComponents(GameObject& object, const ObjectEntry& entry, Scope& scope) {
  for (const ComponentEntry& c : entry.components) {
    std::unique_ptr<Component> component = c.type->create();
    Component* raw = component.get();
    raw->setEnabled(c.enabled);
    object.attach(std::move(component));
    if (c.fields.empty()) continue;
    // One text serves all fields of the component, and each pending field keeps just its index.
    const uint32_t where = placeOf(fmt::format("object '{}': component '{}'", entry.path, c.type->name));
    for (const FieldEntry& f : c.fields) pending_.push_back({raw, c.type, f, &scope, where});
  }
}

uint32_t SceneBuilder::placeOf(std::string where) {
  places_.push_back(std::move(where));
  return static_cast<uint32_t>(places_.size() - 1);
}

void SceneBuilder::bindFields() { bindFrom(0); }

void SceneBuilder::bindFrom(size_t first) {
  for (size_t i = first; i < pending_.size(); ++i) {
    const PendingField& p = pending_[i];
    const std::string where = fmt::format("{}: field '{}'", places_[p.place], p.field.field->name);
    FieldValue value = convert(*p.field.value, *p.scope, where);
    if (FieldError e = p.field.field->set(*p.component, value)) fail(where, *e);
  }
  // With first = 4 and ten entries, 4 to 9 have been bound and 0 to 3 go on waiting. Those still
  // index into places_, so the texts are cleared only once the queue is empty.
  pending_.resize(first);
  if (pending_.empty()) places_.clear();
}

FieldValue SceneBuilder::convert(const nlohmann::json& v, Scope& scope, const std::string& where) {
  using nlohmann::json;
  switch (v.type()) {
    case json::value_t::null: return FieldValue::null();
    case json::value_t::boolean: return FieldValue::ofBool(v.get<bool>());
    case json::value_t::number_integer: return FieldValue::ofInt(v.get<int64_t>());
    // The JSON parser stores non-negative integers as unsigned, so large ones need a check before
    // the cast: 9223372036854775807 passes, 9223372036854775808 fails.
    case json::value_t::number_unsigned:
      if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        fail(where, fmt::format("the integer {} is out of range", v.get<uint64_t>()));
      return FieldValue::ofInt(static_cast<int64_t>(v.get<uint64_t>()));
    case json::value_t::number_float: return FieldValue::ofFloat(v.get<double>());
    case json::value_t::string: {
      const std::string& text = v.get_ref<const std::string&>();
      if (text.rfind("@@", 0) == 0) return FieldValue::ofString(text.substr(1));  // a literal "@..."
      if (!text.empty() && text[0] == '@') return resolveReference(text, scope, where);
      return FieldValue::ofString(text);
    }
    case json::value_t::array: {
      std::vector<FieldValue> items;
      items.reserve(v.size());
      // Items go through convert again, so references work inside lists and maps at any depth.
      for (size_t i = 0; i < v.size(); ++i) items.push_back(convert(v[i], scope, fmt::format("{}: item {}", where, i)));
      return FieldValue::ofList(std::move(items));
    }
    case json::value_t::object: {
      FieldValue map;
      map.kind = FieldValue::Kind::Map;
      for (auto it = v.begin(); it != v.end(); ++it)
        map.map.emplace_back(it.key(), convert(it.value(), scope, fmt::format("{}: '{}'", where, it.key())));
      return map;
    }
    default: fail(where, "unsupported value");
  }
}

Component* SceneBuilder::componentOf(GameObject& object, const std::string& typeName, const std::string& where) {
  for (auto& c : object.components()) {
    const ComponentType* type = TypeRegistry::global().typeOf(*c);
    if (type && type->name == typeName) return c.get();
  }
  fail(where, fmt::format("object '{}' has no component '{}'", object.name(), typeName));
}

// "@id", "@id#Type", "@id#Type.Operation(argument)" or "@prefabName".
FieldValue SceneBuilder::resolveReference(const std::string& text, Scope& scope, const std::string& where) {
  const size_t hash = text.find('#');
  // For "@door#Lock" the hash is at 5, so four characters from index 1 give "door".
  const std::string id = text.substr(1, hash == std::string::npos ? std::string::npos : hash - 1);
  GameObject* object = nullptr;
  if (auto it = scope.find(id); it != scope.end()) object = it->second;
  if (hash == std::string::npos) {
    if (object) return FieldValue::ofObject(object);
    // Reached only when no object in scope has this id, so an object hides a prefab of the same
    // name. The prefab shares ownership of the document, which it reads again on each build.
    if (doc_->prefabs.count(id)) return FieldValue::ofPrefab(std::make_shared<JsonPrefab>(doc_, id));
    fail(where, fmt::format("dangling reference '{}'", text));
  }
  if (!object) fail(where, fmt::format("dangling reference '{}'", text));
  // The search starts at the hash, so a dot within the id does not turn a component reference into
  // a call.
  if (text.find('.', hash) == std::string::npos)
    return FieldValue::ofComponent(componentOf(*object, text.substr(hash + 1), where));

  std::string error;
  std::optional<CallText> call = parseCallText(text, error);
  if (!call) fail(where, fmt::format("binding '{}': {}", text, error));
  Component* component = componentOf(*object, call->typeName, where);
  auto binding = std::make_shared<Binding>();
  binding->target = Ref<Component>(component);
  binding->operation = call->operation;
  const OperationInfo* op = TypeRegistry::global().typeOf(*component)->operation(call->operation);
  if (!op) fail(where, fmt::format("'{}' has no operation '{}'", call->typeName, call->operation));
  if (call->argument.empty() && op->arity == 1) fail(where, fmt::format("operation '{}' needs an argument", call->operation));
  if (!call->argument.empty()) {
    if (op->arity == 0) fail(where, fmt::format("operation '{}' takes no argument", call->operation));
    std::optional<nlohmann::json> argument = parseCallArgument(call->argument);
    if (!argument)
      fail(where, fmt::format("binding argument '{}' is not a number, boolean, \"text\" or @reference", call->argument));
    // The argument takes the same path as a field value, so an "@id" in it is resolved in the same
    // scope.
    binding->argument = convert(*argument, scope, where);
  }
  return FieldValue::ofBinding(binding);
}

GameObject* JsonPrefab::build(Engine& engine) const {
  auto found = doc_->prefabs.find(name());
  if (found == doc_->prefabs.end()) return nullptr;
  SceneBuilder builder(engine, doc_);
  try {
    GameObject* root = builder.buildRoot(found->second);
    builder.bindFields();
    return root;
  } catch (const std::exception& e) {
    log::error(e.what());
    // Held as Refs because discarding a root can take other objects in the list with it; the test
    // below skips those already gone. Only objects without a parent are discarded directly, and
    // the caller gets null instead of an exception.
    std::vector<Ref<GameObject>> made(builder.made().begin(), builder.made().end());
    for (Ref<GameObject>& o : made)
      if (o && !o->parent()) EngineBuilders::discardDormant(engine, *o);
    return nullptr;
  }
}

}  // namespace ww
