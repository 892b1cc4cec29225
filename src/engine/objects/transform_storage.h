#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/base/prefetch.h"

namespace waystone {

/// Where transforms live: in blocks of slots that lie one after another, each slot a whole number of
/// cache lines, and a new transform takes the free slot of the lowest address. Transforms made one
/// after another, as the bones of a skeleton are, so lie side by side in the order they were made,
/// and a frame that poses and skins them streams through memory instead of hopping over the heap.
///
/// Blocks are kept for the life of the process, for the objects to come: the storage grows to the
/// most transforms that ever lived at once. Taking and giving back cost a few instructions, and
/// give back is found by address in O(log blocks). Giving the same room back twice is an error. A slot
/// given back reads as freed memory to the address sanitizer; under it the storage also lets given-back
/// slots rest a while before it hands them out again, so that a pointer kept past its object's end
/// reads freed memory, not the next transform. Main thread only, as objects are.
class TransformStorage {
 public:
  /// How many slots a block has. A slot holds a whole number of cache lines of c_CacheLineBytes.
  static constexpr size_t c_SlotsPerBlock = 64;

  /// `resting` slots given back stay out of use, the oldest going back to use as the next is given.
  explicit TransformStorage(size_t objectSize, size_t resting = 0);
  TransformStorage(const TransformStorage&) = delete;
  /// Frees every block: no object may still lie in one.
  ~TransformStorage();

  /// The one for transforms; never destroyed, as transforms may outlive every static.
  static TransformStorage& Instance();
  /// The `resting` of a storage whose objects pointers may outlive, as transforms': under the address
  /// sanitizer enough that such a pointer reads freed memory, not the next object; otherwise none.
  static size_t CheckedResting();

  /// Room for an object of `size` bytes, at most the size it was made for.
  void* Take(size_t size);
  /// Room that Take gave, once.
  void Give(void* room);

  size_t slotSize() const { return m_SlotSize; }
  /// Slots in use, over every block.
  size_t count() const { return m_Count; }
  /// How many given-back slots rest before they are taken again.
  size_t resting() const { return m_Resting; }

 private:
  struct Block {
    std::byte* slots;
    /// One bit a slot: set while it is taken or rests.
    uint64_t taken = 0;
    /// One bit a slot: set while it rests, given back but not yet free.
    uint64_t rests = 0;
  };
  static constexpr uint64_t c_Full = ~uint64_t{0};

  Block& AddBlock();
  size_t BlockOf(const std::byte* room) const;
  void Free(std::byte* room);

  size_t m_SlotSize;
  /// By address.
  std::vector<Block> m_Blocks;
  /// No block before it has a free slot.
  size_t m_FirstOpen = 0;
  size_t m_Count = 0;
  size_t m_Resting;
  /// The rooms that rest, oldest first.
  std::deque<std::byte*> m_Rests;
};

}  // namespace waystone
