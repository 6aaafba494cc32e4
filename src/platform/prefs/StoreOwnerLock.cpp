// Claiming a store: flock on the lock file, the owner's pid written into it.
#include "platform/prefs/StoreOwnerLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace ww {
namespace {

// Reads the owner's pid from the start of the lock file, for a message only. An empty or failed
// read, or text with a non-digit in it, gives "another process".
std::string ownerNamedIn(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  std::string pid(text, got > 0 ? static_cast<size_t>(got) : 0);
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return "another process";
  return "process " + pid;
}

}  // namespace

std::optional<StoreOwnerLock> StoreOwnerLock::claim(const std::string& storePath, std::string& reason) {
  const std::string lockPath = storePath + ".lock";
  // A flock belongs to the open file description, so without O_CLOEXEC a program started by this
  // one would inherit it and keep the store claimed. O_NOFOLLOW makes a symbolic link at this name
  // an error.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    reason = fmt::format("could not open {}: {}", lockPath, std::strerror(errno));
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // The reason is built before close(), which may change errno.
    reason = errno == EWOULDBLOCK ? fmt::format("{} is in use by {}", storePath, ownerNamedIn(fd))
                                  : fmt::format("could not lock {}: {}", lockPath, std::strerror(errno));
    ::close(fd);
    return std::nullopt;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Truncating first keeps old digits out: "678\n" written over "12345\n" would leave "678\n5\n".
  // A failure here is ignored because the flock alone is the claim.
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
  return StoreOwnerLock(fd);
}

StoreOwnerLock::StoreOwnerLock(StoreOwnerLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreOwnerLock& StoreOwnerLock::operator=(StoreOwnerLock&& other) noexcept {
  if (this != &other) {
    // The lock held so far is released before the other one is taken over.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

StoreOwnerLock::~StoreOwnerLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace ww
