// The scene file source and its sliced build.
#include "platform/scene_data/JsonSceneSource.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // A build that fails on its first step with this error (a file that can't be read).
  JsonSceneBuild(std::string file, std::string, std::string error) : file_(std::move(file)), failed_(true), error_(std::move(error)) {}

  float step(Engine& engine) override {
    if (failed_) return 1.0f;
    try {
      return advance(engine);
    } catch (const SceneDataError& e) {
      return fail(e.what());
    } catch (const std::bad_alloc&) {
      return fail(fmt::format("{}: out of memory while loading", file_));
    } catch (const std::exception& e) {  // a component or library refusing what the checks let through
      return fail(fmt::format("{}: {}", file_, e.what()));
    }
  }
  bool failed() const override { return failed_; }

  float fail(std::string error) {
    failed_ = true;
    error_ = std::move(error);
    return 1.0f;  // the engine drops what the build made so far
  }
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

// Reads to the end, but never more than maxBytes (a file can grow while it is read).
ReadResult readAll(int fd, std::string& out, uint64_t maxBytes) {
  out.clear();
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) return {true, {}};
    if (got < 0) {
      if (errno == EINTR) continue;
      return {false, std::strerror(errno)};
    }
    if (out.size() + static_cast<uint64_t>(got) > maxBytes)
      return {false, fmt::format("more than the {} bytes a scene file may have", maxBytes)};
    out.append(chunk, static_cast<size_t>(got));
  }
}

}  // namespace

ReadResult readSceneFile(const std::string& path, std::string& out, uint64_t maxBytes) {
  // Non-blocking, so a FIFO under a scene's name cannot stall the open; the checks
  // below then refuse anything but a regular file of a sane size.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {false, std::strerror(errno)};
  struct stat info {};
  ReadResult result{false, {}};
  if (::fstat(fd, &info) != 0) result.error = std::strerror(errno);
  else if (!S_ISREG(info.st_mode)) result.error = "not a regular file";
  else if (static_cast<uint64_t>(info.st_size) > maxBytes)
    result.error = fmt::format("{} bytes, more than the {} a scene file may have", info.st_size, maxBytes);
  else result = readAll(fd, out, maxBytes);
  ::close(fd);
  return result;
}

void JsonSceneSource::addText(std::string name, std::string json) { texts_[std::move(name)] = std::move(json); }

std::string JsonSceneSource::pathOf(std::string_view name) const {
  return fmt::format("{}/{}.json", directory_, name);
}

bool JsonSceneSource::has(std::string_view name) const {
  if (texts_.count(name)) return true;
  if (directory_.empty() || !validSceneName(name)) return false;  // a name never walks the file system
  struct stat info {};
  return ::stat(pathOf(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::unique_ptr<SceneBuild> JsonSceneSource::begin(std::string_view name) const {
  if (auto it = texts_.find(name); it != texts_.end())
    return std::make_unique<JsonSceneBuild>(std::string(name), it->second);
  if (!has(name)) return nullptr;
  std::string text;
  const std::string path = pathOf(name);
  const ReadResult read = readSceneFile(path, text);
  if (!read.ok) return std::make_unique<JsonSceneBuild>(path, std::string(), fmt::format("{}: can't be read: {}", path, read.error));
  return std::make_unique<JsonSceneBuild>(path, std::move(text));
}

void registerSceneDataComponents() {}

}  // namespace ww
