// Claiming an unused name and moving the damaged file and its side files there.
#include "platform/prefs/backend/DamagedStoreMover.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace ww {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxAttempts = 1000;
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

enum class Claim { Moved, NameTaken, Failed };

bool pathExists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// Moves `from` to `to` only if `to` does not exist. A hard link is the atomic form of that
// check; filesystems without hard links fall back to check-then-rename.
Claim moveWithoutReplacing(const fs::path& from, const fs::path& to, std::error_code& error) {
  error.clear();
  fs::create_hard_link(from, to, error);
  if (!error) {
    fs::remove(from, error);
    return error ? Claim::Failed : Claim::Moved;
  }
  if (error == std::errc::file_exists) return Claim::NameTaken;
  if (pathExists(to)) return Claim::NameTaken;
  error.clear();
  fs::rename(from, to, error);
  return error ? Claim::Failed : Claim::Moved;
}

std::string timeStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return std::string(text, length);
}

std::string candidateName(const std::string& path, const std::string& stamp, int attempt) {
  if (attempt == 1) return fmt::format("{}.damaged-{}", path, stamp);
  return fmt::format("{}.damaged-{}-{}", path, stamp, attempt);
}

}  // namespace

std::optional<std::string> moveDamagedStoreAside(const std::string& path, std::time_t when,
                                                 std::string* failure) {
  std::string stamp = timeStamp(when);
  std::error_code error;
  std::string movedTo;
  for (int attempt = 1; attempt <= kMaxAttempts && movedTo.empty(); ++attempt) {
    std::string candidate = candidateName(path, stamp, attempt);
    Claim claim = moveWithoutReplacing(path, candidate, error);
    if (claim == Claim::Failed) {
      if (failure) *failure = fmt::format("could not move {} to {}: {}", path, candidate, error.message());
      return std::nullopt;
    }
    if (claim == Claim::Moved) movedTo = candidate;
  }
  if (movedTo.empty()) {
    if (failure) *failure = fmt::format("every name for moving {} aside is taken", path);
    return std::nullopt;
  }
  // A -wal or -journal left at the old name would be replayed into the fresh store, so a
  // side file that can't follow makes the whole move fail.
  for (const char* suffix : kSideSuffixes) {
    std::string side = path + suffix;
    if (!pathExists(side)) continue;
    std::string sideTarget = movedTo + suffix;
    if (moveWithoutReplacing(side, sideTarget, error) != Claim::Moved) {
      if (failure) *failure = fmt::format("moved {} to {} but could not move {}", path, movedTo, side);
      return std::nullopt;
    }
  }
  return movedTo;
}

}  // namespace ww
