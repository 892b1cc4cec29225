#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace waystone {

/// A hash map that enumerates in insertion order, except that a new entry takes the slot freed last.
/// The order of timers and list items depends on exactly this.
///
/// Iterators stay valid whatever is added or removed. A reference to an entry lasts until that
/// entry is removed or another is added.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class SlotMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;

  template <class Map, class Entry>
  class Iterator {
   public:
    using value_type = SlotMap::value_type;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(Map* map, size_t slot) : m_Map(map), m_Slot(slot) { SkipFree(); }

    Entry& operator*() const { return *m_Map->m_Slots[m_Slot]; }
    Entry* operator->() const { return &**this; }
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

    Map* m_Map = nullptr;
    size_t m_Slot = 0;
  };

  SlotMap() = default;
  SlotMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }
  /// The copy keeps no spare nodes.
  SlotMap(const SlotMap& other) : m_Slots(other.m_Slots), m_Free(other.m_Free), m_Index(other.m_Index) {}
  SlotMap(SlotMap&&) = default;
  SlotMap& operator=(SlotMap other) {
    m_Slots.swap(other.m_Slots);
    m_Free.swap(other.m_Free);
    m_Index.swap(other.m_Index);
    m_Spare.swap(other.m_Spare);
    return *this;
  }

  auto begin() { return Iterator<SlotMap, value_type>(this, 0); }
  auto begin() const { return Iterator<const SlotMap, const value_type>(this, 0); }
  std::default_sentinel_t end() const { return {}; }

  size_t size() const { return m_Index.size(); }
  bool empty() const { return m_Index.empty(); }
  bool contains(const Key& key) const { return m_Index.contains(key); }

  /// Null when the key is absent.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    const auto found = m_Index.find(key);
    return found == m_Index.end() ? nullptr : &m_Slots[found->second]->second;
  }

  /// False, changing nothing, when the key is present.
  bool TryAdd(const Key& key, Value value) { return TryAddAt(key, std::move(value)) != c_NoSlot; }

  // By slot, for a container that keeps something of its own beside each entry: a slot is a small
  // number that stays its entry's until the entry is removed, and is then the next one given out.
  static constexpr size_t c_NoSlot = SIZE_MAX;
  /// The slot of the new entry; c_NoSlot, changing nothing, when the key is present.
  size_t TryAddAt(const Key& key, Value value) {
    const size_t slot = m_Free.empty() ? m_Slots.size() : m_Free.back();
    if (!Index(key, slot)) return c_NoSlot;
    if (m_Free.empty()) {
      m_Slots.emplace_back(std::in_place, key, std::move(value));
    } else {
      m_Free.pop_back();
      m_Slots[slot].emplace(key, std::move(value));
    }
    return slot;
  }
  /// c_NoSlot when the key is absent.
  size_t SlotOf(const Key& key) const {
    const auto found = m_Index.find(key);
    return found == m_Index.end() ? c_NoSlot : found->second;
  }
  /// How many slots there are, taken or free: every slot is below it.
  size_t slotCount() const { return m_Slots.size(); }
  /// Removes the entry and gives the slot it had; c_NoSlot when the key is absent.
  size_t EraseAt(const Key& key) {
    const auto found = m_Index.find(key);
    if (found == m_Index.end()) return c_NoSlot;
    const size_t slot = found->second;
    m_Spare.push_back(m_Index.extract(found));
    m_Free.push_back(slot);
    m_Slots[slot].reset();
    return slot;
  }

  /// Throws when the key is present.
  void Add(const Key& key, Value value) {
    if (!TryAdd(key, std::move(value))) throw Error("an entry with the same key has already been added");
  }

  Value& operator[](const Key& key) {
    if (!contains(key)) TryAdd(key, Value());
    return *Find(key);
  }

  /// Whether the key was present.
  bool erase(const Key& key) { return EraseAt(key) != c_NoSlot; }

  void clear() {
    m_Index.clear();
    m_Free.clear();
    m_Slots.clear();
    m_Spare.clear();
  }

 private:
  using Index_ = std::unordered_map<Key, size_t, Hash, Equal>;

  // A map that gains and loses entries in turn reuses the index nodes of those it lost, and so
  // allocates nothing once it has been as large as it gets. Either way the key is hashed once.
  bool Index(const Key& key, size_t slot) {
    if (m_Spare.empty()) return m_Index.try_emplace(key, slot).second;
    typename Index_::node_type& node = m_Spare.back();
    node.key() = key;
    node.mapped() = slot;
    // A key that is present leaves the node where it was.
    auto inserted = m_Index.insert(std::move(node));
    if (!inserted.inserted) {
      node = std::move(inserted.node);
      return false;
    }
    m_Spare.pop_back();
    return true;
  }

  std::vector<std::optional<value_type>> m_Slots;
  std::vector<size_t> m_Free;
  Index_ m_Index;
  std::vector<typename Index_::node_type> m_Spare;
};

}  // namespace waystone
