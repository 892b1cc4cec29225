#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/error.h"

namespace waystone {

/// A dictionary whose entries also have positions: in the order of adding, unless they are sorted.
/// A manager walks it by position and may remove entries on the way. A range-for goes by the
/// dictionary's own order instead: that of adding, except that a new entry takes the slot freed last.
/// A reference to a value lasts until the next change.
///
/// Finding, adding, setting and removing by key hash the key once; reading by position hashes
/// nothing. Removing costs a constant on average, whatever the size: the position is left as a hole
/// and the holes are swept out when a position is next read, or once they are most of the list.
/// It keeps the room it grew to, index nodes included, so that adding and removing at a steady size,
/// or clearing and filling again, allocates nothing once it has reached its largest.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class DictionaryExt {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;

  /// Walks the entries in slot order.
  class Iterator {
   public:
    using value_type = DictionaryExt::value_type;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const DictionaryExt* map, size_t slot) : m_Map(map), m_Slot(slot) { SkipFree(); }

    const value_type& operator*() const { return *m_Map->m_Slots[m_Slot]; }
    const value_type* operator->() const { return &**this; }
    Iterator& operator++() {
      ++m_Slot;
      SkipFree();
      return *this;
    }
    Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
    bool operator==(const Iterator&) const = default;
    bool operator==(std::default_sentinel_t) const { return m_Slot >= m_Map->m_Slots.size(); }

   private:
    void SkipFree() {
      while (m_Slot < m_Map->m_Slots.size() && !m_Map->m_Slots[m_Slot]) ++m_Slot;
    }

    const DictionaryExt* m_Map = nullptr;
    size_t m_Slot = 0;
  };

  DictionaryExt() = default;
  explicit DictionaryExt(int /*capacity*/) {}
  /// The copy keeps no spare nodes.
  DictionaryExt(const DictionaryExt& other)
      : m_Slots(other.m_Slots),
        m_Free(other.m_Free),
        m_PositionOf(other.m_PositionOf),
        m_Index(other.m_Index),
        mList(other.mList),
        m_SlotAt(other.m_SlotAt),
        m_Holes(other.m_Holes) {}
  DictionaryExt(DictionaryExt&&) = default;
  DictionaryExt& operator=(DictionaryExt other) {
    m_Slots.swap(other.m_Slots);
    m_Free.swap(other.m_Free);
    m_PositionOf.swap(other.m_PositionOf);
    m_Index.swap(other.m_Index);
    m_Spare.swap(other.m_Spare);
    mList.swap(other.mList);
    m_SlotAt.swap(other.m_SlotAt);
    std::swap(m_Holes, other.m_Holes);
    return *this;
  }

  int Count() const { return waystone::Count(mList) - static_cast<int>(m_Holes); }
  bool ContainsKey(const K& key) const { return m_Index.contains(key); }
  /// Null when the key is absent.
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  const V* Find(const K& key) const {
    const auto found = m_Index.find(key);
    return found == m_Index.end() ? nullptr : &m_Slots[found->second]->second;
  }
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

  Iterator begin() const { return {this, 0}; }
  std::default_sentinel_t end() const { return {}; }

  /// Throws, changing nothing, when the key is present.
  void Add(K key, V value) {
    const auto [slot, isNew] = Claim(key);
    if (!isNew) throw Error("an entry with the same key has already been added");
    Occupy(slot, std::move(key), std::move(value));
  }
  /// A key that is present keeps its position.
  void Set(const K& key, V value) {
    const auto [slot, isNew] = Claim(key);
    if (isNew) {
      Occupy(slot, key, std::move(value));
    } else {
      m_Slots[slot]->second = std::move(value);
    }
  }
  /// Moves the entries of `other` behind these, in their order.
  void TakeAllOf(DictionaryExt& other) {
    other.Sweep();
    for (const size_t slot : other.m_SlotAt) {
      value_type& entry = *other.m_Slots[slot];
      Set(entry.first, std::move(entry.second));
    }
    other.Clear();
  }

  bool Remove(const K& key) {
    const auto found = m_Index.find(key);
    if (found == m_Index.end()) return false;
    const size_t slot = found->second;
    m_Spare.push_back(m_Index.extract(found));
    // `key` may be the slot's own: it is not read once the slot is freed.
    Free(slot);
    if (m_Holes * 2 > mList.size()) Sweep();
    return true;
  }
  bool RemoveAt(int index) {
    if (!HasPosition(index)) return false;
    const K key = GetKey(index);
    return Remove(key);
  }
  void Clear() {
    if (mList.empty()) return;
    // The nodes are kept for the next entries; clearing would free them, and touch every bucket.
    while (!m_Index.empty()) m_Spare.push_back(m_Index.extract(m_Index.begin()));
    m_Slots.clear();
    m_Free.clear();
    m_PositionOf.clear();
    mList.clear();
    m_SlotAt.clear();
    m_Holes = 0;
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
    const auto from = static_cast<size_t>(index), to = from + static_cast<size_t>(count);
    std::sort(m_SlotAt.begin() + index, m_SlotAt.begin() + index + count,
              [&](size_t a, size_t b) { return before(m_Slots[a]->first, m_Slots[b]->first); });
    for (size_t position = from; position < to; ++position) {
      const size_t slot = m_SlotAt[position];
      mList[position] = m_Slots[slot]->first;
      m_PositionOf[slot] = position;
    }
  }

  // These throw for a position out of range...
  const K& GetKey(int index) const {
    Sweep();
    return At(mList, index);
  }
  V& GetValue(int index) { return const_cast<V&>(std::as_const(*this).GetValue(index)); }
  const V& GetValue(int index) const {
    Sweep();
    return m_Slots[At(m_SlotAt, index)]->second;
  }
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
  using Index = std::unordered_map<K, size_t, Hash, Equal>;
  static constexpr size_t c_Hole = SIZE_MAX;

  bool HasPosition(int index) const { return index >= 0 && index < Count(); }

  /// The slot of the key, and whether it was absent and is now indexed, in a spare node when there
  /// is one, for the slot that Occupy fills.
  std::pair<size_t, bool> Claim(const K& key) {
    const size_t slot = m_Free.empty() ? m_Slots.size() : m_Free.back();
    if (m_Spare.empty()) {
      const auto [found, isNew] = m_Index.try_emplace(key, slot);
      return {found->second, isNew};
    }
    typename Index::node_type& node = m_Spare.back();
    node.key() = key;
    node.mapped() = slot;
    auto inserted = m_Index.insert(std::move(node));
    if (!inserted.inserted) {
      node = std::move(inserted.node);
      return {inserted.position->second, false};
    }
    m_Spare.pop_back();
    return {slot, true};
  }
  void Occupy(size_t slot, K key, V value) {
    if (slot == m_Slots.size()) {
      m_Slots.emplace_back(std::in_place, key, std::move(value));
      m_PositionOf.push_back(mList.size());
    } else {
      m_Free.pop_back();
      m_Slots[slot].emplace(key, std::move(value));
      m_PositionOf[slot] = mList.size();
    }
    mList.push_back(std::move(key));
    m_SlotAt.push_back(slot);
  }
  void Free(size_t slot) {
    m_SlotAt[m_PositionOf[slot]] = c_Hole;
    ++m_Holes;
    m_Slots[slot].reset();
    m_Free.push_back(slot);
  }

  /// Closes the holes that removals left, keeping the order of what stays.
  void Sweep() const {
    if (m_Holes == 0) return;
    size_t kept = 0;
    for (size_t position = 0; position < mList.size(); ++position) {
      const size_t slot = m_SlotAt[position];
      if (slot == c_Hole) continue;
      if (kept != position) {
        mList[kept] = std::move(mList[position]);
        m_SlotAt[kept] = slot;
        m_PositionOf[slot] = kept;
      }
      ++kept;
    }
    mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(kept), mList.end());
    m_SlotAt.resize(kept);
    m_Holes = 0;
  }

  /// The entries by slot; a free slot is empty.
  std::vector<std::optional<value_type>> m_Slots;
  /// Freed slots, the last freed last.
  std::vector<size_t> m_Free;
  // The positions are swept from reads too: a sweep changes where keys are, never which keys or
  // their order.
  /// By slot: the position of its entry.
  mutable std::vector<size_t> m_PositionOf;
  /// From key to slot.
  Index m_Index;
  /// Nodes of keys that left, for the next to come.
  std::vector<typename Index::node_type> m_Spare;
  /// The keys by position.
  mutable std::vector<K> mList;
  /// By position: the slot of its entry, or c_Hole once it is removed.
  mutable std::vector<size_t> m_SlotAt;
  mutable size_t m_Holes = 0;
};

}  // namespace waystone
