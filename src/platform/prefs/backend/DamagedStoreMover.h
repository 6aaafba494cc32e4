// Moves a damaged saved-state file out of the way, with its -wal/-shm/-journal files, to a
// name nothing else holds (`<file>.damaged-YYYYMMDD-HHMMSS`, then `-2`, `-3`...), so the
// player's bytes survive for inspection and a fresh store can take the original name.
// Never replaces an existing file: a name is claimed by a hard link that fails if it exists.
#pragma once
#include <ctime>
#include <optional>
#include <string>

namespace ww {

// The new path of the main file, or nullopt with *failure set; then no fresh store may be
// made at `path`, since part of the damaged set may still be there.
std::optional<std::string> moveDamagedStoreAside(const std::string& path, std::time_t when,
                                                 std::string* failure);

}  // namespace ww
