// The rules every store keeps, run against both backends through one fixture.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "LogCapture.h"
#include "SameValue.h"
#include "TempDir.h"
#include "platform/core/BitCast.h"
#include "platform/prefs/KeyValuePreferenceStore.h"
#include "platform/prefs/MemoryKeyValueStorage.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#ifndef __EMSCRIPTEN__  // the desktop's store; the browser build has no SQLite
#include "platform/prefs/backend/SqlitePreferenceStore.h"
#endif

namespace ww {
namespace {

using test::LogCapture;
using test::sameValue;
using test::TempDir;

// Holds the preference store backends to one set of rules. A table of factories feeds a
// parameterised fixture, which makes a new store for each test and captures the log, so tests can
// tell a quiet default from a warning or a refused write. Kinds are numbered 0 for int, 1 for
// float and 2 for text; the read helper and the three value arrays share that order and have to
// change together.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const TempDir&, MemoryKeyValueStorage&)> make;
};

const Backend kBackends[] = {
    {"Memory", [](const TempDir&, MemoryKeyValueStorage&) { return std::make_unique<MemoryPreferenceStore>(); }},
#ifndef __EMSCRIPTEN__
    {"Sqlite",
     [](const TempDir& dir, MemoryKeyValueStorage&) -> std::unique_ptr<PreferenceStore> {
       return SqlitePreferenceStore::open(dir.file("prefs.sqlite3")).store;
     }},
#endif
    {"KeyValue",
     [](const TempDir&, MemoryKeyValueStorage& storage) -> std::unique_ptr<PreferenceStore> {
       std::string failure;
       return KeyValuePreferenceStore::open(storage, "prefs", failure);
     }},
};

void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class PreferenceStoreContract : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    store = GetParam().make(dir, storage);
    // A fatal failure here makes googletest skip the test body, so the tests can use store without
    // checking it.
    ASSERT_NE(store, nullptr);
  }

  void write(const std::string& key, const PrefValue& value) {
    // A variant holds one alternative at a time, so just one of these three calls runs.
    if (auto* number = std::get_if<int32_t>(&value)) store->setInt(key, *number);
    if (auto* real = std::get_if<float>(&value)) store->setFloat(key, *real);
    if (auto* text = std::get_if<std::string>(&value)) store->setString(key, *text);
  }

  // Takes the kind to ask for, which may differ from the stored one; an index other than 0 or 1
  // reads text.
  PrefValue read(const std::string& key, size_t kindIndex) {
    if (kindIndex == 0) return store->getInt(key);
    if (kindIndex == 1) return store->getFloat(key);
    return store->getString(key);
  }

  TempDir dir;
  MemoryKeyValueStorage storage;
  LogCapture logs;
  // Declared last so that it is destroyed first, while the folder and the storage it may use still
  // exist.
  std::unique_ptr<PreferenceStore> store;
};

const PrefValue kDefaults[] = {int32_t{0}, 0.0f, std::string()};
// These differ from the defaults and from kOtherSamples, so a read shows which one it got: for int
// 0, -7 or 99.
const PrefValue kSamples[] = {int32_t{-7}, 2.5f, std::string("seven")};
const PrefValue kOtherSamples[] = {int32_t{99}, -1.25f, std::string("other")};

TEST_P(PreferenceStoreContract, MissingKeysReadTheDefaultsWithoutComplaint) {
  for (size_t kind = 0; kind < 3; ++kind) {
    EXPECT_TRUE(sameValue(read("never-written", kind), kDefaults[kind])) << "kind " << kind;
  }
  // -0.0 equals 0.0 in a plain comparison, so the bits have to be checked.
  EXPECT_EQ(bitCast<uint32_t>(store->getFloat("never-written")), 0u) << "default is +0.0";
  EXPECT_EQ(logs.count(LogLevel::Warning) + logs.count(LogLevel::Error), 0);
  EXPECT_TRUE(store->snapshot().empty());
}

// Every pair (kind written first, kind used afterwards): same kind reads and replaces;
// another kind reads its default with a warning, and its write is refused with an error.
TEST_P(PreferenceStoreContract, AKeyKeepsTheKindItWasFirstWrittenWith) {
  for (size_t stored = 0; stored < 3; ++stored) {
    for (size_t used = 0; used < 3; ++used) {
      SCOPED_TRACE(testing::Message() << "stored kind " << stored << ", used kind " << used);
      std::string key = "key-" + std::to_string(stored) + "-" + std::to_string(used);
      write(key, kSamples[stored]);
      // Drops whatever the first write logged, so the checks below cover the read and write that
      // follow.
      logs.clear();

      PrefValue seen = read(key, used);
      // With stored 0 and used 2, the read above asks an int key for text and gets an empty string
      // with a warning; this write of "other" is refused, and the key still reads -7 as an int.
      write(key, kOtherSamples[used]);

      if (stored == used) {
        EXPECT_TRUE(sameValue(seen, kSamples[stored]));
        EXPECT_TRUE(sameValue(read(key, used), kOtherSamples[used]));
        EXPECT_EQ(logs.count(LogLevel::Warning) + logs.count(LogLevel::Error), 0);
        continue;
      }
      EXPECT_TRUE(sameValue(seen, kDefaults[used]));
      EXPECT_TRUE(logs.has(LogLevel::Warning, key));
      EXPECT_TRUE(logs.has(LogLevel::Error, key));
      EXPECT_TRUE(sameValue(read(key, stored), kSamples[stored])) << "refused write changed the value";
    }
  }
}

TEST_P(PreferenceStoreContract, WrongKindReadWarnsOncePerKeyNotEveryFrame) {
  store->setInt("coins", 5);
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(store->getString("coins"), "");
  EXPECT_EQ(logs.count(LogLevel::Warning), 1);
}

TEST_P(PreferenceStoreContract, FloatsComeBackBitForBit) {
  const uint32_t patterns[] = {
      0x3dcccccdu,  // 0.1f
      0x80000000u,  // -0.0
      0x00000001u,  // smallest subnormal
      0x7f7fffffu,  // largest finite
      0xff800000u,  // -infinity
      0x7fc12345u,  // quiet NaN with a payload
      0xffc00001u,  // negative NaN
      0x4b800001u,  // 16777218, beyond the exact-integer range
  };
  for (uint32_t bits : patterns) {
    std::string key = "float-" + std::to_string(bits);
    store->setFloat(key, bitCast<float>(bits));
    // Bits are compared because a NaN isn't equal to itself.
    EXPECT_EQ(bitCast<uint32_t>(store->getFloat(key)), bits) << std::hex << bits;
  }
}

TEST_P(PreferenceStoreContract, TextsAndKeysKeepEveryByte) {
  // The explicit lengths 7 and 9 keep the bytes after the NUL; without them each string would end
  // there.
  const std::pair<std::string, std::string> cases[] = {
      {"zero-width", "a\u200Bb\u200B"},
      {"quotes", "it's \"quoted\" `here`"},
      {"a'); DROP TABLE prefs;--", "x'); DELETE FROM prefs; --"},
      {"key\u200Bwith-space", "value"},
      {std::string("nul\0key", 7), std::string("nul\0value", 9)},
      {"bad-utf8", "\xff\xfe\xc3"},
      {"empty", ""},
      {"long", std::string(100000, 'z')},
      {"", "empty key"},
  };
  // The whole set is written before the first read, so a write that disturbed another key's text
  // would show.
  for (const auto& [key, text] : cases) store->setString(key, text);
  for (const auto& [key, text] : cases) EXPECT_EQ(store->getString(key), text) << key;
  // A missing key also reads as empty text, so this count is what shows that the entry with empty
  // text was stored.
  EXPECT_EQ(store->snapshot().size(), std::size(cases));
  EXPECT_EQ(logs.count(LogLevel::Error), 0);
}

TEST_P(PreferenceStoreContract, AWriteIsSeenByTheNextRead) {
  const int32_t ints[] = {1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), 0, -1};
  for (int32_t value : ints) {
    store->setInt("coins", value);
    EXPECT_EQ(store->getInt("coins"), value);
  }
  for (const char* text : {"3/7/2024", "", "3/8/2024"}) {
    store->setString("day", text);
    EXPECT_EQ(store->getString("day"), text);
  }
  store->setFloat("record", 1.5f);
  // Writing a value equal to the default must still replace 1.5, not be dropped as nothing to
  // store.
  store->setFloat("record", 0.0f);
  EXPECT_EQ(store->getFloat("record"), 0.0f);
  EXPECT_EQ(store->snapshot().size(), 3u) << "rewrites replace, they don't add";
}

TEST_P(PreferenceStoreContract, SnapshotListsEveryEntrySortedByKeyBytes) {
  store->setInt("b", 2);
  store->setString("a\u200B", "zw");
  store->setFloat("B", 0.5f);
  store->setInt("a", 1);
  // Keys sort by byte value: B is 0x42, a is 0x61 and b is 0x62, and the plain a comes before the
  // longer key it begins. They were written in another order, so a list in write order fails.
  std::vector<PrefEntry> entries = store->snapshot();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0], (PrefEntry{"B", 0.5f}));
  EXPECT_EQ(entries[1], (PrefEntry{"a", int32_t{1}}));
  EXPECT_EQ(entries[2], (PrefEntry{"a\u200B", std::string("zw")}));
  EXPECT_EQ(entries[3], (PrefEntry{"b", int32_t{2}}));
}

// The backend's name ends each test name, so a failure tells which store broke the rule.
INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreContract, ::testing::ValuesIn(kBackends),
                         [](const testing::TestParamInfo<Backend>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ww
