// The scene file source and its sliced build.
#include "platform/scene_data/JsonSceneSource.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/EngineBuilders.h"
#include "platform/scene_data/JsonPrefab.h"
#include "platform/scene_data/SceneBuilder.h"
#include "platform/scene_data/SceneDocument.h"
#include "platform/ui/SpriteIcons.h"

namespace ww {
namespace {

constexpr size_t kRootsPerSlice = 1500;

bool validSceneName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

class JsonSceneBuild : public SceneBuild {
 public:
  JsonSceneBuild(std::string file, std::string text) : file_(std::move(file)), text_(std::move(text)) {}

  float step(Engine& engine) override {
    if (failed_) return 1.0f;
    try {
      return advance(engine);
    } catch (const SceneDataError& e) {
      failed_ = true;
      error_ = e.what();
      return 1.0f;
    }
  }
  bool failed() const override { return failed_; }
  std::string error() const override { return error_; }

 private:
  float advance(Engine& engine) {
    if (!doc_) {
      doc_ = SceneDocument::parse(file_, text_);
      text_.clear();
      validatePrefabs(engine);
      builder_ = std::make_unique<SceneBuilder>(engine, doc_);
      totalRoots_ = doc_->objects.size();
      for (auto& p : doc_->placements) totalRoots_ += p.at.size();
      return 0.2f;
    }
    if (nextRoot_ < totalRoots_) {
      const size_t end = std::min(totalRoots_, nextRoot_ + kRootsPerSlice);
      for (; nextRoot_ < end; ++nextRoot_) buildRoot(nextRoot_);
      return 0.2f + 0.7f * static_cast<float>(nextRoot_) / static_cast<float>(totalRoots_);
    }
    builder_->bindFields();
    if (SpriteIcons* icons = engine.service<SpriteIcons>())
      for (const auto& [sprite, icon] : doc_->icons) icons->name(sprite, icon);
    return 1.0f;
  }

  void buildRoot(size_t index) {
    if (index < doc_->objects.size()) {
      builder_->buildRoot(doc_->objects[index]);
      return;
    }
    index -= doc_->objects.size();
    for (const PlacementEntry& p : doc_->placements) {
      if (index < p.at.size()) {
        builder_->buildPlacement(p, index);
        return;
      }
      index -= p.at.size();
    }
  }

  // Every prefab is built once, so bad data in one that is only spawned
  // later fails the load now instead of during play.
  void validatePrefabs(Engine& engine) {
    for (auto& [name, entry] : doc_->prefabs) {
      SceneBuilder trial(engine, doc_);
      try {
        trial.buildRoot(entry);
        trial.bindFields();
      } catch (...) {
        discard(trial);
        throw;
      }
      discard(trial);
    }
  }

  static void discard(SceneBuilder& builder) {
    std::vector<Ref<GameObject>> made(builder.made().begin(), builder.made().end());
    for (Ref<GameObject>& o : made)
      if (o && !o->parent()) EngineBuilders::discardDormant(Engine::of(o->engine()), *o);
  }

  std::string file_, text_;
  std::shared_ptr<SceneDocument> doc_;
  std::unique_ptr<SceneBuilder> builder_;
  size_t totalRoots_ = 0, nextRoot_ = 0;
  bool failed_ = false;
  std::string error_;
};

}  // namespace

bool readTextFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return true;
}

void JsonSceneSource::addText(std::string name, std::string json) { texts_[std::move(name)] = std::move(json); }

std::string JsonSceneSource::pathOf(std::string_view name) const {
  return fmt::format("{}/{}.json", directory_, name);
}

bool JsonSceneSource::has(std::string_view name) const {
  if (texts_.count(name)) return true;
  if (directory_.empty() || !validSceneName(name)) return false;  // a name never walks the file system
  std::ifstream probe(pathOf(name));
  return static_cast<bool>(probe);
}

std::unique_ptr<SceneBuild> JsonSceneSource::begin(std::string_view name) const {
  if (auto it = texts_.find(name); it != texts_.end())
    return std::make_unique<JsonSceneBuild>(std::string(name), it->second);
  if (!has(name)) return nullptr;
  std::string text;
  const std::string path = pathOf(name);
  if (!readTextFile(path, text)) return nullptr;
  return std::make_unique<JsonSceneBuild>(path, std::move(text));
}

void registerSceneDataComponents() {}

}  // namespace ww
