/*
 * Checks the text helpers and two neighbours of theirs. Formatting is compared with a table of
 * expected strings, text comparison with std::string over many generated pairs, and SlotMap by its
 * order and lookups after removals. The last test decides which relative paths stay inside a
 * folder.
 */
#include "engine/base/text.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/slot_map.h"

namespace waystone {
namespace {

TEST(Format, PrintsNumbersAsTheGamesDataExpects) {
  // Halves round away from zero, so -0.5 gives -1, and the decimal digits count rather than the
  // stored binary value: 2.675f is slightly less than 2.675 but still gives 2.68. A negative value
  // that rounds to zero loses its sign.
  const std::vector<std::tuple<FormatArgument, std::string, std::string>> cases{
      {35.0f, "{0}", "35"},
      {1e7f, "{0}", "1E+07"},
      {0.012f, "{0}", "0.012"},
      {1e-5f, "{0}", "1E-05"},
      {0.0001f, "{0}", "0.0001"},
      {1 / 3.0f, "{0}", "0.3333333"},
      {0.0f, "{0}", "0"},
      {true, "{0}", "True"},
      {1234567.25, "{0:N1}", "1,234,567.3"},
      {2.675f, "{0:f2}", "2.68"},
      {-0.5f, "{0:f0}", "-1"},
      {-0.001f, "{0:0.00}", "0.00"},
      {9.995f, "{0:0.00}", "10.00"},
      {1.5f, "{0:0.##}", "1.5"},
      {0.256f, "{0:P}", "25.60 %"},
      {7, "{0:00}", "07"},
      {255, "{{{0:x4}}}", "{00ff}"},
      {"石", "{0,-3}|{0,2}", "石  | 石"},
      {INT64_MIN, "{0:D}", "-9223372036854775808"}};
  for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(FormatList(pattern, {&value, 1}), expected);
  // An index without an argument, an open brace, a stray closing brace and a name in place of an
  // index all throw.
  for (const char* pattern : {"{1}", "{0", "}", "{a}"}) EXPECT_THROW(Format(pattern, 1), Error);
}

TEST(Text, CountsUtf16UnitsAndNeverSplitsAPair) {
  EXPECT_EQ(Utf16Length("a石😀"), 4);
  // Two units from 1 would be the Chinese character and half of the emoji, which takes two units;
  // the half is dropped.
  EXPECT_EQ(Utf16Substring("a石😀b", 1, 2), "石");
  EXPECT_EQ(Utf16Substring("a石😀b", 2), "😀b");
  // The sequence lacks its third byte, and each of the two bytes present becomes its own
  // replacement character.
  EXPECT_EQ(ValidUtf8("a\xE7\x9F"), "a\uFFFD\uFFFD");
}

TEST(Text, ComparesInTheOrderOfStdString) {
  // Lengths on both sides of the eight-byte steps, bytes above 0x7f, prefixes and one differing
  // byte at every place.
  std::vector<std::string> texts{
      "",     "a",    "b",  "ab",   "abcdefg",   "abcdefgh",  "abcdefghi", "abcdefgh\xff", "abcdefgh\x01",
      "\x80", "\x7f", "石", "石头", "wuqidian1", "wuqidian10"};
  const std::string base = "bone_name_of_twenty1";
  for (size_t at = 0; at < base.size(); ++at) {
    // A zero byte must not end the comparison, and a byte above 0x7f must compare as unsigned.
    for (const char by : {'\0', 'a', '\xfe'}) {
      std::string changed = base;
      changed[at] = by;
      texts.push_back(changed);
    }
    texts.push_back(base.substr(0, at));
  }
  // std::string::compare promises just the sign of its result, while CompareText is expected to
  // give exactly -1, 0 or 1.
  const auto sign = [](int value) { return (value > 0) - (value < 0); };
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      EXPECT_EQ(CompareText(a, b), sign(a.compare(b))) << a << " against " << b;
      EXPECT_EQ(SameText(a, b), a == b) << a << " against " << b;
      EXPECT_EQ(TextOrder()(a, b), a < b) << a << " against " << b;
    }
  }
  // Every length, with one byte changed at every place of it, against a copy held elsewhere.
  for (size_t size = 0; size <= base.size(); ++size) {
    // A separate copy, so that equal text is found by its bytes and not by a shared address.
    const std::string same = base.substr(0, size);
    EXPECT_TRUE(SameText(base.substr(0, size), same)) << size;
    for (size_t at = 0; at < size; ++at) {
      std::string changed = same;
      changed[at] ^= 0x20;
      EXPECT_FALSE(SameText(same, changed)) << size << " at " << at;
      EXPECT_EQ(CompareText(same, changed), sign(same.compare(changed))) << size << " at " << at;
    }
  }
}

TEST(SlotMap, ANewEntryTakesTheSlotFreedLast) {
  SlotMap<char, int> map{{'a', 0}, {'b', 0}, {'c', 0}, {'d', 0}};
  map.erase('a');
  map.erase('c');
  for (const char key : {'x', 'y', 'z'}) map.Add(key, 0);
  std::string order;
  for (const auto& [key, value] : map) order += key;
  // Iteration follows the slots: x takes the place of c, freed last, y that of a, and z goes to
  // the end.
  EXPECT_EQ(order, "ybxdz");
}

TEST(SlotMap, EntriesAddedAfterRemovalsAreFoundByTheirOwnKeys) {
  SlotMap<std::string, int> map;
  for (int i = 0; i < 8; ++i) map.Add(std::to_string(i), i);
  for (int i = 0; i < 8; i += 2) map.erase(std::to_string(i));
  // Refused while the nodes of the removed wait to be reused: the next adds still find them.
  EXPECT_FALSE(map.TryAdd("3", 99));
  for (int i = 10; i < 14; ++i) map.Add(std::to_string(i), i);
  EXPECT_FALSE(map.TryAdd("1", 99));
  EXPECT_EQ(map.size(), 8u);
  for (const int kept : {1, 3, 5, 7, 10, 11, 12, 13}) EXPECT_EQ(*map.Find(std::to_string(kept)), kept);
  for (const int gone : {0, 2, 4, 6}) EXPECT_EQ(map.Find(std::to_string(gone)), nullptr);
  map.erase("13");
  // Copied while the slot of the removed entry is free, so the copy must keep its lookups right
  // with a gap too.
  const SlotMap<std::string, int> copy = map;
  EXPECT_EQ(copy.size(), 7u);
  EXPECT_EQ(*copy.Find("12"), 12);
}

TEST(Files, APathFromOutsideMustStayInsideItsFolder) {
  for (const char* path : {"a", "00/a..b.asset", "./a"}) EXPECT_TRUE(StaysInsideFolder(path)) << path;
  // A backslash separates folders as a slash does, and a path that names the folder itself is
  // refused like one that climbs out of it. Two dots within a file name are fine.
  for (const char* path : {"", ".", "/a", "a/../../b", "..", "a\\..\\..\\b"})
    EXPECT_FALSE(StaysInsideFolder(path)) << path;
}

}  // namespace
}  // namespace waystone
