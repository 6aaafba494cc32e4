// Reads the JSON text of a scene file into a document tree, refusing what a
// hand-written or generated scene never holds: values nested deeper than a
// few dozen levels, more values than any scene needs, a key given twice in
// one object, and numbers no float can hold. Errors name the line and column.
#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace ww {

struct SceneJsonLimits {
  size_t maxDepth = 64;            // the shipped scenes nest 18 deep
  size_t maxValues = 1'000'000;    // the largest shipped scene holds about 37,000
};

// Parses `text`; throws SceneDataError naming `file`, the line and the column.
nlohmann::json readSceneJson(const std::string& file, const std::string& text, const SceneJsonLimits& limits = {});

}  // namespace ww
