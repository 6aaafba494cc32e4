// The key-value store over storage that keeps each write: every acknowledged
// value is there for the next open (a crashed page reopened), items that do
// not decode are skipped, foreign data is moved aside intact, and a refused
// write keeps the old value. Plus the item text both ways.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "LogCapture.h"
#include "SameValue.h"
#include "platform/core/BitCast.h"
#include "platform/prefs/KeyValuePreferenceStore.h"
#include "platform/prefs/MemoryKeyValueStorage.h"
#include "platform/prefs/PrefItemCodec.h"

namespace ww {
namespace {

using test::LogCapture;

// Runs the key-value store over an in-memory storage that outlives it, so a second open on the
// same storage plays the next run. Tests also plant and read raw items: ww:format holds the stamp
// that marks the data, ww:v: begins a stored value, and ww.aside-N: begins what was moved away.
// The codec test covers the text those values are kept as.
std::unique_ptr<KeyValuePreferenceStore> openOn(MemoryKeyValueStorage& storage) {
  std::string failure;
  auto store = KeyValuePreferenceStore::open(storage, "ww", failure);
  EXPECT_NE(store, nullptr) << failure;
  return store;
}

// Holds NUL, the percent sign and the control characters, so it exercises escaping both as a key
// and as a value.
const std::string kEveryByte = [] {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
  return bytes;
}();

TEST(PrefItemCodec, EveryValueComesBackExactlyAndBadTextIsRefused) {
  const float nanWithPayload = bitCast<float>(uint32_t{0x7fc12345});
  const PrefValue values[] = {int32_t{0}, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                              -0.0f, nanWithPayload, std::numeric_limits<float>::denorm_min(),
                              std::string(), kEveryByte, std::string("100% sure")};
  for (const PrefValue& value : values) {
    const std::string text = encodePrefValue(value);
    for (char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << text;
    const std::optional<PrefValue> back = decodePrefValue(text);
    ASSERT_TRUE(back.has_value()) << text;
    // A plain == would fail on the NaN and would take -0.0 for 0.0.
    EXPECT_TRUE(test::sameValue(*back, value)) << text;
  }
  // Some are near misses: 2147483648 is one past the int32 maximum, 3f80000 has seven hex digits
  // instead of eight, and t:%4 stops in the middle of an escape.
  for (const char* bad : {"", "i", "i:", "i:12x", "i:2147483648", "f:3f80000", "f:3f80000g", "f:3f800000 ",
                          "t:%", "t:%4", "t:%zz", "t:a\tb", "x:1", "i=1"})
    EXPECT_FALSE(decodePrefValue(bad).has_value()) << bad;
}

TEST(KeyValuePreferenceStore, EveryAcknowledgedWriteIsThereForTheNextOpen) {
  MemoryKeyValueStorage storage;
  // A signalling NaN: its quiet bit, 0x00400000, is clear and float arithmetic would set it, so
  // the value has to travel as bits.
  const float nanWithPayload = bitCast<float>(uint32_t{0x7fa00001});
  {
    auto store = openOn(storage);
    store->setInt("coins", 120);
    store->setFloat("volume", nanWithPayload);
    store->setFloat("negZero", -0.0f);
    store->setString(kEveryByte, kEveryByte);
    store->setInt("coins", 125);
  }  // dropped without any closing step, as a crashed tab is
  auto reopened = openOn(storage);
  EXPECT_EQ(reopened->getInt("coins"), 125);
  EXPECT_EQ(bitCast<uint32_t>(reopened->getFloat("volume")), 0x7fa00001u);
  EXPECT_EQ(bitCast<uint32_t>(reopened->getFloat("negZero")), 0x80000000u);
  EXPECT_EQ(reopened->getString(kEveryByte), kEveryByte);
  EXPECT_EQ(reopened->snapshot().size(), 4u);
}

TEST(KeyValuePreferenceStore, ItemsThatDoNotDecodeAreSkippedWithAWarning) {
  MemoryKeyValueStorage storage;
  // Opening a store first marks the storage as ours; values planted without that mark would count
  // as foreign, as the next test shows.
  openOn(storage)->setInt("good", 7);
  storage.set("ww:v:broken", "i:seven");
  // The value is good but %zz in the key is no valid escape, so this item gives the second
  // warning.
  storage.set("ww:v:bad%zzkey", "i:1");
  LogCapture logs;
  auto store = openOn(storage);
  EXPECT_EQ(store->getInt("good"), 7);
  EXPECT_EQ(store->snapshot().size(), 1u);
  EXPECT_EQ(logs.count(LogLevel::Warning), 2);
  store->setInt("broken", 3);  // the key is usable again with a value of its own
  EXPECT_EQ(openOn(storage)->getInt("broken"), 3);
}

TEST(KeyValuePreferenceStore, ForeignDataIsMovedAsideIntactNeverOverwritten) {
  // Null leaves the storage without a format stamp. The cast makes both list elements const char*,
  // which type deduction needs.
  for (const char* stamp : {static_cast<const char*>(nullptr), "another program 3"}) {
    MemoryKeyValueStorage storage;
    if (stamp) storage.set("ww:format", stamp);
    storage.set("ww:v:coins", "not ours");
    // The first aside name is taken, so the move has to go on to ww.aside-2 and leave this item
    // alone.
    storage.set("ww.aside-1:left", "from before");
    storage.set("other", "untouched");
    LogCapture logs;
    auto store = openOn(storage);
    EXPECT_EQ(store->snapshot().size(), 0u);
    EXPECT_TRUE(logs.has(LogLevel::Error, "moved its"));
    EXPECT_EQ(storage.get("ww.aside-2:v:coins"), "not ours");
    if (stamp) {
      EXPECT_EQ(storage.get("ww.aside-2:format"), stamp);
    }
    EXPECT_EQ(storage.get("ww.aside-1:left"), "from before");
    EXPECT_EQ(storage.get("other"), "untouched");
    EXPECT_EQ(storage.get("ww:v:coins"), std::nullopt);
  }
}

TEST(KeyValuePreferenceStore, ForeignDataThatCannotBeMovedLeavesEverythingAsItWas) {
  MemoryKeyValueStorage storage;
  storage.set("ww:v:coins", "not ours");
  const auto before = storage.items();
  storage.refuseWrites(true);
  std::string failure;
  // The open gives null and a reason instead of an empty store, whose writes could replace the
  // foreign items.
  EXPECT_EQ(KeyValuePreferenceStore::open(storage, "ww", failure), nullptr);
  EXPECT_FALSE(failure.empty());
  EXPECT_EQ(storage.items(), before);
}

TEST(KeyValuePreferenceStore, ARefusedWriteIsLoggedAndKeepsThePreviousValue) {
  MemoryKeyValueStorage storage;
  auto store = openOn(storage);
  store->setInt("coins", 10);
  storage.refuseWrites(true);
  LogCapture logs;
  store->setInt("coins", 99);
  store->setString("name", "new");
  EXPECT_EQ(store->getInt("coins"), 10);
  // The key's first write was refused, so it has no value and reads the default.
  EXPECT_EQ(store->getString("name"), "");
  EXPECT_EQ(store->writesRefused(), 2);
  EXPECT_EQ(logs.count(LogLevel::Error), 2);
  storage.refuseWrites(false);
  EXPECT_EQ(openOn(storage)->getInt("coins"), 10);
}

}  // namespace
}  // namespace ww
