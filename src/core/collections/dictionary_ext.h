#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/slot_map.h"

namespace waystone {

/// A dictionary whose entries also have positions: in the order of adding, unless they are sorted.
/// A manager walks it by position and may remove entries on the way. A range-for goes by the
/// dictionary's own order instead. A reference to a value lasts until the next change.
///
/// Removing by key costs a constant on average, whatever the size: the position is left as a hole
/// and the holes are swept out when a position is next read, or once they are most of the list.
/// The list keeps the room it grew to, so that adding and removing at a steady size allocates
/// nothing in the list once it has reached its largest.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class DictionaryExt {
 public:
  using key_type = K;
  using mapped_type = V;

  DictionaryExt() = default;
  explicit DictionaryExt(int /*capacity*/) {}

  int Count() const { return waystone::Count(mList) - static_cast<int>(m_Holes); }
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
  const std::vector<K>& Keys() const {
    Sweep();
    return mList;
  }

  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }

  /// Throws, changing nothing, when the key is present.
  void Add(K key, V value) {
    m_Entries.Add(key, std::move(value));
    m_Positions.Add(key, mList.size());
    mList.push_back(std::move(key));
    m_Removed.push_back(false);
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
    for (const K& key : other.Keys()) Set(key, std::move(other[key]));
    other.Clear();
  }

  bool Remove(const K& key) {
    const size_t* position = m_Positions.Find(key);
    if (!position) return false;
    m_Removed[*position] = true;
    ++m_Holes;
    m_Positions.erase(key);
    m_Entries.erase(key);
    // `key` may be one of the list's own: it is not read after the sweep.
    if (m_Holes * 2 > mList.size()) Sweep();
    return true;
  }
  bool RemoveAt(int index) {
    if (!HasPosition(index)) return false;
    const K key = GetKey(index);
    return Remove(key);
  }
  void Clear() {
    // Clearing a hash table touches every bucket it ever grew, even when it holds nothing.
    if (mList.empty()) return;
    mList.clear();
    m_Removed.clear();
    m_Holes = 0;
    m_Entries.clear();
    m_Positions.clear();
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
    Sweep();
    std::sort(mList.begin() + index, mList.begin() + index + count, before);
    Renumber(static_cast<size_t>(index), static_cast<size_t>(index + count));
  }

  // These throw for a position out of range...
  const K& GetKey(int index) const {
    Sweep();
    return At(mList, index);
  }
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

  /// Closes the holes that removals left, keeping the order of what stays.
  void Sweep() const {
    if (m_Holes == 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < mList.size(); ++i) {
      if (m_Removed[i]) continue;
      if (kept != i) mList[kept] = std::move(mList[i]);
      ++kept;
    }
    const size_t firstMoved = std::ranges::find(m_Removed, true) - m_Removed.begin();
    mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(kept), mList.end());
    m_Removed.assign(kept, false);
    m_Holes = 0;
    Renumber(firstMoved, kept);
  }
  void Renumber(size_t from, size_t to) const {
    for (size_t i = from; i < to; ++i) *m_Positions.Find(mList[i]) = i;
  }

  SlotMap<K, V, Hash, Equal> m_Entries;
  // The list is swept from reads too: a sweep changes where keys are, never which keys or their order.
  mutable SlotMap<K, size_t, Hash, Equal> m_Positions;
  mutable std::vector<K> mList;
  /// Parallel to mList: a position whose key has been removed.
  mutable std::vector<bool> m_Removed;
  mutable size_t m_Holes = 0;
};

}  // namespace waystone
