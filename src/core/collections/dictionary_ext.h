#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "engine/base/checked.h"
#include "engine/base/slot_map.h"

namespace waystone {

/// A dictionary whose entries also have positions: in the order of adding, unless they are sorted.
/// A manager walks it by position and may remove entries on the way. A range-for goes by the
/// dictionary's own order instead. A reference to a value lasts until the next change.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class DictionaryExt {
 public:
  using key_type = K;
  using mapped_type = V;

  DictionaryExt() = default;
  explicit DictionaryExt(int /*capacity*/) {}

  int Count() const { return waystone::Count(mList); }
  bool ContainsKey(const K& key) const { return m_Entries.contains(key); }
  /// Null when the key is absent.
  V* Find(const K& key) { return m_Entries.Find(key); }
  const V* Find(const K& key) const { return m_Entries.Find(key); }
  /// Throws when the key is absent.
  V& operator[](const K& key) { return const_cast<V&>(std::as_const(*this)[key]); }
  const V& operator[](const K& key) const {
    const V* value = Find(key);
    if (!value) throw Error("the given key was not present in the dictionary");
    return *value;
  }

  /// The keys in the order of their positions.
  const std::deque<K>& Keys() const { return mList; }

  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }

  /// Throws, changing nothing, when the key is present.
  void Add(K key, V value) {
    m_Entries.Add(key, std::move(value));
    mList.push_back(std::move(key));
  }
  /// A key that is present keeps its position.
  void Set(const K& key, V value) {
    if (V* present = Find(key)) {
      *present = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }
  /// Moves the entries of `other` behind these, in their order.
  void TakeAllOf(DictionaryExt& other) {
    for (const K& key : other.mList) Set(key, std::move(other[key]));
    other.Clear();
  }

  bool Remove(const K& key) {
    if (!ContainsKey(key)) return false;
    const auto found = std::ranges::find_if(mList, [&](const K& each) { return Equal()(each, key); });
    return RemoveAt(static_cast<int>(found - mList.begin()));
  }
  bool RemoveAt(int index) {
    if (!HasPosition(index)) return false;
    const K key = std::move(mList[index]);
    mList.erase(mList.begin() + index);
    return m_Entries.erase(key);
  }
  void Clear() {
    // Clearing a hash table touches every bucket it ever grew, even when it holds nothing.
    if (mList.empty()) return;
    mList.clear();
    m_Entries.clear();
  }

  /// Reorders the positions by `before(keyA, keyB)`. Keys that tie may end in any order.
  template <class Before = std::less<K>>
  void Sort(Before before = {}) {
    Sort(0, Count(), before);
  }
  template <class Before>
  void Sort(int index, int count, Before before) {
    CheckIndex(index, Count() + 1);
    CheckIndex(count, Count() - index + 1);
    std::sort(mList.begin() + index, mList.begin() + index + count, before);
  }

  // These throw for a position out of range...
  const K& GetKey(int index) const { return At(mList, index); }
  V& GetValue(int index) { return (*this)[GetKey(index)]; }
  const V& GetValue(int index) const { return (*this)[GetKey(index)]; }
  V GetValueSafe(int index) const { return GetValue(index); }
  // ...and these give false and an empty result.
  bool GetTryKey(int index, K& key) const {
    key = HasPosition(index) ? GetKey(index) : K();
    return HasPosition(index);
  }
  bool GetTryValue(int index, V& value) const {
    value = HasPosition(index) ? GetValue(index) : V();
    return HasPosition(index);
  }

 private:
  bool HasPosition(int index) const { return index >= 0 && index < Count(); }

  SlotMap<K, V, Hash, Equal> m_Entries;
  /// Entries mostly leave in the order in which they came.
  std::deque<K> mList;
};

}  // namespace waystone
