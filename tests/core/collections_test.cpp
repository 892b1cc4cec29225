/*
 * Checks the containers against simple models: a dictionary that keeps insertion order and can be
 * read by position, a table from names to values, and pools that hand out used objects again. The
 * dictionary tests apply the same changes to a plain vector or map and compare order, count and
 * values. The pool tests count log entries, destructor calls and allocations to show who holds an
 * element and when it ends.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>
#include <string>

#include "core/collections/dictionary_ext.h"
#include "core/collections/name_table.h"
#include "core/collections/object_pool.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using testing::ElementsAre;

std::vector<int> KeysOf(const DictionaryExt<int, int>& dictionary) {
  std::vector<int> keys(dictionary.Count());
  // Reads every key by position, so a call also makes the dictionary sweep the holes that removals
  // have left.
  for (int index = 0; index < dictionary.Count(); ++index) keys[index] = dictionary.GetKey(index);
  return keys;
}

TEST(DictionaryExt, KeepsPositionsThroughEveryChange) {
  DictionaryExt<int, int> dictionary;
  for (const int key : {5, 3, 9}) dictionary.Add(key, key * 10);
  EXPECT_THROW(dictionary.Add(3, 0), Error);
  // Setting a present key changes its value in place, so 3 stays at position 1; the new key 7 goes
  // to the end.
  dictionary.Set(3, 1);
  dictionary.Set(7, 2);
  EXPECT_THAT(KeysOf(dictionary), ElementsAre(5, 3, 9, 7));
  EXPECT_EQ(dictionary.GetValue(1), 1);

  // Sorts the two entries from position 2 on, so 5, 3, 9, 7 becomes 5, 3, 7, 9. Removing the key
  // at position 1, which is 3, then leaves 5, 7, 9.
  dictionary.Sort(2, 2, std::less());
  EXPECT_TRUE(dictionary.Remove(dictionary.GetKey(1)));
  EXPECT_THAT(KeysOf(dictionary), ElementsAre(5, 7, 9));

  int key = 1;
  EXPECT_FALSE(dictionary.Remove(4) || dictionary.RemoveAt(-1) || dictionary.RemoveAt(3) ||
               dictionary.GetTryKey(3, key));
  // The failed GetTryKey has overwritten the 1 with 0.
  EXPECT_EQ(key, 0);
  EXPECT_THROW(dictionary.GetValueSafe(3), Error);
  EXPECT_THROW(dictionary[3], Error);
  // Two entries from position 2 on would end at 4, but only three are left.
  EXPECT_THROW(dictionary.Sort(2, 2, std::less()), Error);
}

// Removals leave holes that positional reads sweep: compared with a plain list after every step.
TEST(DictionaryExt, RemovalsInAnyOrderKeepTheOrderOfWhatStays) {
  DictionaryExt<int, int> dictionary;
  std::vector<int> expected;
  for (int key = 0; key < 40; ++key) {
    dictionary.Add(key, key);
    expected.push_back(key);
  }
  // The order takes both ends, neighbours in the middle and a long run, so holes arise at the
  // edges, singly and in a row.
  for (const int key : {0, 39, 17, 18, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21}) {
    EXPECT_TRUE(dictionary.Remove(key));
    EXPECT_FALSE(dictionary.Remove(key));
    std::erase(expected, key);
    EXPECT_EQ(dictionary.Count(), static_cast<int>(expected.size()));
    // Only even keys are followed by a positional read. After 39 and 17 there is none, so their
    // holes are still there when 18 is removed.
    if (key % 2 == 0) EXPECT_THAT(KeysOf(dictionary), ::testing::ElementsAreArray(expected));
  }
  // A removed key added again goes to the end; a walk that removes as it goes sees each once.
  dictionary.Add(17, 170);
  expected.push_back(17);
  EXPECT_THAT(KeysOf(dictionary), ::testing::ElementsAreArray(expected));
  EXPECT_EQ(dictionary[17], 170);
  std::vector<int> walked;
  for (int i = 0; i < dictionary.Count();) {
    walked.push_back(dictionary.GetKey(i));
    // After a removal the next entry moves to position i, so the index advances only when the
    // entry stays.
    if (dictionary.GetKey(i) % 3 == 0) {
      dictionary.RemoveAt(i);
    } else {
      ++i;
    }
  }
  EXPECT_THAT(walked, ::testing::ElementsAreArray(expected));
  std::erase_if(expected, [](int key) { return key % 3 == 0; });
  // With the multiples of 3 gone, this is key 14. Its removal leaves a hole that the sort right
  // after it must not count as an entry.
  dictionary.Remove(expected[1]);
  expected.erase(expected.begin() + 1);
  dictionary.Sort(std::greater());
  std::ranges::sort(expected, std::greater());
  EXPECT_THAT(KeysOf(dictionary), ::testing::ElementsAreArray(expected));
  EXPECT_TRUE(dictionary.Remove(expected.back()));
  expected.pop_back();
  EXPECT_THAT(std::vector<int>(dictionary.Keys().begin(), dictionary.Keys().end()),
              ::testing::ElementsAreArray(expected));
}

// Every change in a long random mix, against a plain list of keys and a map of values: reused
// slots, sweeps from reads and from removals, sorts of a part and clears all meet in it.
TEST(DictionaryExt, ARandomMixOfChangesMatchesAPlainList) {
  DictionaryExt<int, int> dictionary;
  std::vector<int> keys;
  std::map<int, int> values;
  // The fixed seed makes each run draw the same steps, so a failure at a given step can be
  // repeated.
  std::mt19937 random(7);
  const auto draw = [&random](int below) {
    return static_cast<int>(random() % static_cast<unsigned>(below));
  };
  for (int step = 0; step < 20000; ++step) {
    const int key = draw(64);
    // Of 20 draws, one may clear, one sorts a part, three remove by position, four remove by key
    // and eleven set a value. A clear needs a second draw of 1 in 50, so it comes about once in
    // 1000 steps and the dictionary has time to fill.
    switch (draw(20)) {
      case 0:
        if (draw(50) == 0) {
          dictionary.Clear();
          keys.clear();
          values.clear();
        }
        break;
      case 1:
        if (!keys.empty()) {
          const int index = draw(static_cast<int>(keys.size()));
          // The count runs from 0 to all entries behind the index, so empty ranges and ranges up
          // to the end both occur.
          const int count = draw(static_cast<int>(keys.size()) - index + 1);
          dictionary.Sort(index, count, std::greater());
          std::sort(keys.begin() + index, keys.begin() + index + count, std::greater());
        }
        break;
      case 2:
      case 3:
      case 4: {
        // Runs from -1 to the size: with five keys, from -1 to 5, where -1 and 5 must be refused
        // without a change.
        const int index = draw(static_cast<int>(keys.size()) + 2) - 1;
        const bool present = index >= 0 && index < static_cast<int>(keys.size());
        EXPECT_EQ(dictionary.RemoveAt(index), present);
        if (present) {
          values.erase(keys[index]);
          keys.erase(keys.begin() + index);
        }
        break;
      }
      case 5:
      case 6:
      case 7:
      case 8:
        EXPECT_EQ(dictionary.Remove(key), values.erase(key) == 1);
        std::erase(keys, key);
        break;
      default:
        // Only a new key joins the end of the list; setting a present one must not move it.
        if (!values.contains(key)) keys.push_back(key);
        values[key] = step;
        dictionary.Set(key, step);
        break;
    }
    ASSERT_EQ(dictionary.Count(), static_cast<int>(keys.size())) << "at step " << step;
    // Comparing the order at every step would sweep the holes each time. With a read every seventh
    // step, some gather in between.
    if (step % 7 == 0)
      ASSERT_THAT(KeysOf(dictionary), ::testing::ElementsAreArray(keys)) << "at step " << step;
    for (const auto& [present, value] : values) ASSERT_EQ(dictionary[present], value);
    ASSERT_EQ(dictionary.ContainsKey(key), values.contains(key));
  }
}

// A manager retires its oldest entry and adds a new one every frame: once the list has grown to
// its largest, with the holes it keeps between sweeps, it stays in the same memory.
TEST(DictionaryExt, ChurnAtASteadySizeKeepsTheListsRoom) {
  DictionaryExt<int, int> dictionary;
  int next = 0;
  for (; next < 3000; ++next) dictionary.Add(next, next);
  const auto churn = [&dictionary, &next](int rounds) {
    for (int i = 0; i < rounds; ++i, ++next) {
      // Keys are consecutive numbers and 3000 are present, so next - 3000 is the oldest.
      EXPECT_TRUE(dictionary.Remove(next - 3000));
      dictionary.Add(next, next);
    }
  };
  // These rounds bring the list to its largest size, holes included; only from then on must its
  // memory stay the same.
  churn(10000);
  const int* room = dictionary.Keys().data();
  const size_t capacity = dictionary.Keys().capacity();
  churn(20000);
  EXPECT_EQ(dictionary.Count(), 3000);
  // In all 30000 rounds have followed the first 3000 keys, so next is 33000 and the keys left are
  // 30000 to 32999.
  EXPECT_EQ(dictionary.GetKey(0), next - 3000);
  EXPECT_EQ(dictionary.GetKey(2999), next - 1);
  EXPECT_EQ(dictionary.Keys().data(), room);
  EXPECT_EQ(dictionary.Keys().capacity(), capacity);
}

TEST(NameTable, FindsEveryNameItWasGivenAndNoOther) {
  NameTable<int> table;
  // The empty name and names that begin other names would be mixed up by a comparison that ignores
  // the length.
  std::vector<std::string> names{"", "a", "ab", "b"};
  // Enough names to grow the index many times over without a reserve.
  for (int each = 0; each < 5000; ++each) names.push_back(Format("item{0}.txt", each));
  for (int each = 0; each < Count(names); ++each) EXPECT_TRUE(table.TryAdd(names[each], each));
  // A refused second add must not touch the first value either: the loop below still expects 2 for
  // "ab", not -1.
  EXPECT_FALSE(table.TryAdd("ab", -1));
  EXPECT_FALSE(table.TryAdd("", -1));
  ASSERT_EQ(table.size(), names.size());
  for (int each = 0; each < Count(names); ++each) {
    const int* found = table.Find(names[each]);
    ASSERT_NE(found, nullptr) << names[each];
    EXPECT_EQ(*found, each);
  }
  // Each is close to a name in the table: one letter longer, in the other case, one past the last
  // number, cut short, or with a space added.
  for (const std::string_view absent : {"abc", "A", "item5000.txt", "item1.tx", "b "})
    EXPECT_FALSE(table.contains(absent)) << absent;

  std::vector<std::string> order;
  for (const auto& [name, id] : table) {
    EXPECT_EQ(names[id], name);
    order.emplace_back(name);
  }
  // Walking the table gives the names in the order they were added.
  EXPECT_EQ(order, names);
  table.clear();
  EXPECT_TRUE(table.empty());
  EXPECT_FALSE(table.contains("a"));
}

TEST(NameTable, RefusesMoreNamesThanItTakes) {
  NameTable<int> table;
  EXPECT_THAT([&] { table.reserve(NameTable<int>::c_MaxNames + 1); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("names is more than")));
  EXPECT_TRUE(table.empty());
}

TEST(ObjectPool, NeverGivesOneElementToTwoUsers) {
  ObjectPool<int> pool;
  const auto a = pool.Get(), b = pool.Get(), foreign = std::make_shared<int>();
  // The first three releases are accepted, including that of foreign, which the pool did not
  // create. The last three repeat them and are logged, hence 3. The element released last is given
  // out first: b, then foreign, which leaves a.
  for (const auto& element : {a, foreign, b, b, a, foreign}) pool.Release(element);
  EXPECT_EQ(test::CountLogs("already released to pool"), 3);
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.Get(), foreign);
  EXPECT_EQ(pool.countInactive(), 1);

  pool.ClearAll();
  // Clearing drops the idle a and leaves the two elements in use counted. The pool no longer knows
  // a, so releasing it again is not a repetition.
  EXPECT_EQ(pool.countActive(), 2);
  pool.Release(a);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(ObjectPoolStatic::s_AllObjectPool().back(), &pool);
}

struct Counted {
  ~Counted() { ++ended; }
  std::string text = std::string(100, 'x');
  static inline int ended = 0;
};
// Counts the calls of its own operator new and delete. A block shared with the reference count
// would bypass both, so the counters tell which way the pool took.
struct Placed {
  static void* operator new(size_t size) {
    ++placed;
    return ::operator new(size);
  }
  static void operator delete(void* room) {
    ++freed;
    ::operator delete(room);
  }
  static inline int placed = 0, freed = 0;
};

// A pool's own element shares one block with its count: the element ends with its last user, the
// block with the last weak reference, and a type that places itself stays where it put itself.
TEST(ObjectPool, AnElementEndsWithItsUsersAndItsBlockWithItsWeakReferences) {
  ObjectPool<Counted> pool;
  std::weak_ptr<Counted> weak;
  {
    const auto element = pool.Get();
    weak = element;
    pool.Release(element);
    pool.ClearAll();
    // The pool has let go of the element, but the local pointer still holds it; it ends with the
    // block below.
    EXPECT_EQ(Counted::ended, 0);
  }
  EXPECT_EQ(Counted::ended, 1);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(weak.lock(), nullptr);

  ObjectPool<Placed> own;
  // The pointer from Get ends with this statement, so the pool is then the only holder and
  // ClearAll must free the element.
  own.Release(own.Get());
  own.ClearAll();
  EXPECT_EQ(Placed::placed, 1);
  EXPECT_EQ(Placed::freed, 1);
}

TEST(ObjectPool, ContainersComeBackEmptyWithTheirRoom) {
  const auto list = ListPool<int>::Get();
  list->assign(100, 1);
  ListPool<int>::Release(list);
  EXPECT_EQ(ListPool<int>::Get(), list);
  // Getting the same list back empty but with its capacity is what spares the next user an
  // allocation.
  EXPECT_TRUE(list->empty() && list->capacity() >= 100);

  const auto dictionary = DictionaryPool<int, int>::Get();
  dictionary->Add(1, 2);
  DictionaryPool<int, int>::Release(dictionary);
  // Read through the old pointer without another Get, which shows that Release itself empties the
  // dictionary.
  EXPECT_TRUE(dictionary->empty());
}

}  // namespace
}  // namespace waystone
