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
    const size_t slot = m_Entries.TryAddAt(key, std::move(value));
    if (slot == Entries::c_NoSlot) throw Error("an entry with the same key has already been added");
    if (slot >= m_PositionOfSlot.size()) m_PositionOfSlot.resize(m_Entries.slotCount());
    m_PositionOfSlot[slot] = mList.size();
    mList.push_back(std::move(key));
    m_SlotAt.push_back(slot);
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
    const size_t slot = m_Entries.EraseAt(key);
    if (slot == Entries::c_NoSlot) return false;
    m_SlotAt[m_PositionOfSlot[slot]] = c_Hole;
    ++m_Holes;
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
    m_SlotAt.clear();
    m_PositionOfSlot.clear();
    m_Holes = 0;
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
    Sweep();
    std::sort(mList.begin() + index, mList.begin() + index + count, before);
    for (auto i = static_cast<size_t>(index); i < static_cast<size_t>(index + count); ++i)
      m_SlotAt[i] = m_Entries.SlotOf(mList[i]);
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
    const size_t firstMoved = std::ranges::find(m_SlotAt, c_Hole) - m_SlotAt.begin();
    size_t kept = firstMoved;
    for (size_t i = firstMoved; i < mList.size(); ++i) {
      if (m_SlotAt[i] == c_Hole) continue;
      mList[kept] = std::move(mList[i]);
      m_SlotAt[kept] = m_SlotAt[i];
      ++kept;
    }
    mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(kept), mList.end());
    m_SlotAt.resize(kept);
    m_Holes = 0;
    Renumber(firstMoved, kept);
  }
  void Renumber(size_t from, size_t to) const {
    for (size_t i = from; i < to; ++i) m_PositionOfSlot[m_SlotAt[i]] = i;
  }

  using Entries = SlotMap<K, V, Hash, Equal>;
  static constexpr size_t c_Hole = Entries::c_NoSlot;

  // Each key is hashed once a change: a position is kept by the slot of its entry, and a slot by
  // its position, so neither is looked up by key.
  Entries m_Entries;
  // The list is swept from reads too: a sweep changes where keys are, never which keys or their order.
  mutable std::vector<K> mList;
  /// Parallel to mList: the slot of each position's entry, or c_Hole where its key has been removed.
  mutable std::vector<size_t> m_SlotAt;
  /// By slot: the position of the slot's entry in mList.
  mutable std::vector<size_t> m_PositionOfSlot;
  mutable size_t m_Holes = 0;
};

}  // namespace waystone
