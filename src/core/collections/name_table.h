#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace waystone {

/// A table from names to small values that is filled once and then only read, as a manifest is.
/// It enumerates in the order the names were added. Main thread or read-only sharing.
///
/// A lookup hashes the name once and probes one contiguous array whose slots hold the hash, the
/// value and where the name lies; names are compared only on a matching hash. In a table of tens
/// of thousands of names a lookup so touches about two cache lines, where a node-based map chases
/// three or four scattered ones.
///
/// The names are kept end to end in one buffer, so the table is a handful of allocations whatever
/// its size. A reference to a value lasts until the next change.
template <class Value>
class NameTable {
 public:
  /// One entry as enumeration gives it; the name lasts as long as the table is not changed.
  struct Entry {
    std::string_view first;
    const Value& second;
  };

  class Iterator {
   public:
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const NameTable* table, size_t place) : m_Table(table), m_Place(place) {}

    Entry operator*() const { return m_Table->EntryAt(m_Table->m_Order[m_Place]); }
    Iterator& operator++() {
      ++m_Place;
      return *this;
    }
    Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
    bool operator==(const Iterator&) const = default;

   private:
    const NameTable* m_Table = nullptr;
    size_t m_Place = 0;
  };

  /// The most names a table takes; a longer list is refused with an error rather than grown into.
  static constexpr size_t c_MaxNames = size_t{1} << 24;

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, m_Order.size()}; }
  size_t size() const { return m_Order.size(); }
  bool empty() const { return m_Order.empty(); }

  /// Makes room for `count` names in all, so that adding them does not re-index.
  void reserve(size_t count) {
    CheckCount(count);
    m_Order.reserve(count);
    if (CapacityFor(count) > m_Slots.size()) Rehash(CapacityFor(count));
  }

  /// False, changing nothing, when the name is present. Throws when the table would exceed
  /// `c_MaxNames` names or its names would exceed 4 GiB in all.
  bool TryAdd(std::string_view name, Value value) {
    const uint64_t hash = HashOf(name);
    if (FindSlot(name, hash) != c_None) return false;
    CheckCount(m_Order.size() + 1);
    if (m_Text.size() + name.size() > std::numeric_limits<uint32_t>::max())
      throw Error("the names of the table exceed 4 GiB");
    if (CapacityFor(m_Order.size() + 1) > m_Slots.size()) Rehash(CapacityFor(m_Order.size() + 1));
    const size_t slot = FreeSlot(hash);
    m_Slots[slot] = {Tag(hash), static_cast<uint32_t>(m_Text.size()), static_cast<uint32_t>(name.size()),
                     std::move(value)};
    m_Text.append(name);
    m_Order.push_back(static_cast<uint32_t>(slot));
    return true;
  }

  /// Null when the name is absent.
  const Value* Find(std::string_view name) const {
    const size_t slot = FindSlot(name, HashOf(name));
    return slot == c_None ? nullptr : &m_Slots[slot].value;
  }
  bool contains(std::string_view name) const { return Find(name) != nullptr; }

  void clear() {
    m_Slots.clear();
    m_Order.clear();
    m_Text.clear();
  }

 private:
  static constexpr size_t c_None = std::numeric_limits<size_t>::max();
  /// A tag of 0 marks a free slot, so no hash gives it.
  static constexpr uint32_t c_Free = 0;

  struct Slot {
    uint32_t tag = c_Free;
    uint32_t offset = 0;
    uint32_t length = 0;
    Value value{};
  };

  static uint64_t HashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }
  static uint32_t Tag(uint64_t hash) { return static_cast<uint32_t>(hash >> 32) | 1; }
  /// At most seven eighths full, so that a probe ends after a few slots.
  static size_t CapacityFor(size_t count) { return std::bit_ceil(count + count / 7 + 1); }
  static void CheckCount(size_t count) {
    if (count > c_MaxNames)
      throw Error("a table of {0} names is more than the {1} it takes", count, c_MaxNames);
  }

  std::string_view NameAt(const Slot& slot) const { return {m_Text.data() + slot.offset, slot.length}; }
  Entry EntryAt(size_t slot) const { return {NameAt(m_Slots[slot]), m_Slots[slot].value}; }

  size_t FindSlot(std::string_view name, uint64_t hash) const {
    if (m_Slots.empty()) return c_None;
    const size_t mask = m_Slots.size() - 1;
    const uint32_t tag = Tag(hash);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const Slot& each = m_Slots[slot];
      if (each.tag == c_Free) return c_None;
      if (each.tag == tag && NameAt(each) == name) return slot;
    }
  }

  size_t FreeSlot(uint64_t hash) const {
    const size_t mask = m_Slots.size() - 1;
    size_t slot = hash & mask;
    while (m_Slots[slot].tag != c_Free) slot = (slot + 1) & mask;
    return slot;
  }

  // Entries change slots; the order keeps its places and learns their new slots.
  void Rehash(size_t capacity) {
    std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(capacity));
    for (uint32_t& place : m_Order) {
      Slot& moving = old[place];
      const size_t slot = FreeSlot(HashOf(NameAt(moving)));
      m_Slots[slot] = std::move(moving);
      place = static_cast<uint32_t>(slot);
    }
  }

  std::vector<Slot> m_Slots;
  std::vector<uint32_t> m_Order;
  std::string m_Text;
};

}  // namespace waystone
