// One scene object as the scene files spell it: an optional id, a name, its
// components, its children, and "active": false only when it starts switched
// off. Header-only, shared by the content tools.
#pragma once
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace scenetext {

inline nlohmann::ordered_json sceneNode(const std::string& id, const std::string& name,
                                        nlohmann::ordered_json components,
                                        nlohmann::ordered_json children = nlohmann::ordered_json::array(),
                                        bool active = true) {
  nlohmann::ordered_json o;
  if (!id.empty()) o["id"] = id;
  o["name"] = name;
  if (!active) o["active"] = false;
  o["components"] = std::move(components);
  if (!children.empty()) o["children"] = std::move(children);
  return o;
}

}  // namespace scenetext
