// Where the saved state lives on disk and how the game opens it. Owns the open-time policy:
// create the folder, move a damaged file aside (never overwrite it) and start fresh, and fall
// back to a memory store when no file can be used. Not the store's rules (PreferenceStore.h).
#pragma once
#include <memory>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace ww {

// $XDG_DATA_HOME/whirlwind/prefs.sqlite3 (if set and absolute), else
// $HOME/.local/share/whirlwind/prefs.sqlite3, else prefs.sqlite3 in the working folder.
std::string defaultPreferencesPath();

// Never null and never fails: every problem is logged as an error and worked around.
// One process owns a file at a time; a second one, like a file that can't be written,
// gets a memory store holding the values it could read, whose saveProblem() says why.
std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& path);

// The file an opened store writes to ("" for a memory store), for facilities that keep
// their own tables in the same file through their own connection.
std::string preferenceDatabasePath(const PreferenceStore& store);

}  // namespace ww
