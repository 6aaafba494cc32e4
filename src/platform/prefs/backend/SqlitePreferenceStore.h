// The saved state on disk: one SQLite file in WAL mode, table `prefs`, one autocommit per write,
// or one transaction for a batch (writeAll), which the file then holds wholly or not at all.
// Owns the file's schema check at open, the kept upsert statement and a write-through mirror
// that answers every read, so reads never reach SQLite. Not what to do with a damaged file:
// open() only reports it; openPreferenceStore() moves it aside and retries.
//
// Durability: synchronous=NORMAL. Each write is in the WAL through write(2) before it returns,
// so it survives the process being killed at any moment; an OS crash or power cut may lose
// the last writes (never the file). synchronous=FULL would fsync on every write, and the game
// writes a few thousand times per match on the frame thread, where one fsync costs whole frames.
//
// A write that SQLite refuses (disk full, locked, I/O error) is logged as an error and does not
// reach the mirror: reads keep showing what the disk holds, so nothing the player sees this
// run is missing after a restart.
#pragma once
#include <memory>
#include <string>

#include "platform/prefs/PrefTable.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/StoreOwnerLock.h"
#include "platform/prefs/backend/SqliteDatabase.h"
#include "platform/prefs/backend/SqliteStatement.h"

namespace ww {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  enum class OpenStatus {
    Opened,       // store is set
    Damaged,      // the file is not a database, fails its check, or is not ours: move it aside
    Unavailable,  // the file may be fine but can't be used now (locked, read-only dir, I/O error)
  };
  struct OpenResult {
    std::unique_ptr<SqlitePreferenceStore> store;  // set only when Opened
    OpenStatus status = OpenStatus::Unavailable;
    std::string reason;  // for the log when not Opened
  };

  // Opens or creates the file (its folder must exist). A file that is not ours is left
  // byte for byte as it was: nothing is written to it before the checks pass.
  static OpenResult open(const std::string& path);
  // The values of a store of ours, read without writing anything (for a file another
  // process owns, or one that can't be written); empty when they can't be read.
  static std::vector<PrefEntry> peek(const std::string& path);

  const std::string& path() const { return path_; }
  void holdOwnerLock(StoreOwnerLock lock) { ownerLock_.emplace(std::move(lock)); }  // dropped with the store
  bool isReadOnly() const { return database_.isReadOnly(); }  // other facilities open their own connection to it

  int32_t getInt(std::string_view key) override;                          // from the mirror
  void setInt(std::string_view key, int32_t value) override;              // on disk when it returns
  float getFloat(std::string_view key) override;                          // from the mirror
  void setFloat(std::string_view key, float value) override;              // stored as its 32 bits
  std::string getString(std::string_view key) override;                   // from the mirror
  void setString(std::string_view key, std::string_view value) override;  // stored as a blob
  std::vector<PrefEntry> snapshot() const override;                       // the mirror, sorted
  bool writeAll(const std::vector<PrefEntry>& entries) override;          // one transaction
  std::optional<std::string> saveProblem() const override;                // the last refused write

 private:
  SqlitePreferenceStore(std::string path, SqliteDatabase database, SqliteStatement upsert, PrefTable values);
  void write(std::string_view key, PrefValue value);
  bool persist(std::string_view key, const PrefValue& value);
  bool persistAll(const std::vector<PrefEntry>& entries);
  void recordSaveProblem(std::string what);

  std::string path_;
  SqliteDatabase database_;
  SqliteStatement upsert_;
  PrefTable mirror_;
  std::optional<std::string> saveProblem_;
  std::optional<StoreOwnerLock> ownerLock_;
};

}  // namespace ww
