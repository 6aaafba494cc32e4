// The claim of one process on a saved-state file: an advisory lock on a file
// beside it ("<store>.lock", holding the owner's process id for messages).
// Held for as long as the store is open; the system drops it when the process
// ends however it ends, so a killed run never leaves a store locked.
#pragma once
#include <optional>
#include <string>

namespace ww {

class StoreOwnerLock {
 public:
  // The lock, or nullopt and why not in `reason` (another process holds it,
  // or the lock file can't be made). Never waits.
  static std::optional<StoreOwnerLock> claim(const std::string& storePath, std::string& reason);

  StoreOwnerLock(StoreOwnerLock&& other) noexcept;
  StoreOwnerLock& operator=(StoreOwnerLock&& other) noexcept;
  StoreOwnerLock(const StoreOwnerLock&) = delete;
  StoreOwnerLock& operator=(const StoreOwnerLock&) = delete;
  ~StoreOwnerLock();

 private:
  explicit StoreOwnerLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace ww
