/*
 * Hands out fixed-size slots from blocks of 64, with one bit a slot to tell which are in use. Take
 * looks for the first open block, adds one if there is none, and marks its lowest clear bit. Give
 * finds the block by address and either frees the slot at once or queues it in m_Rests, from where
 * a later Give frees it. The search rests on m_Blocks being sorted by address, and m_FirstOpen
 * must not exceed the index of a block with a free slot.
 */
#include "engine/objects/transform_storage.h"

#include <algorithm>
#include <bit>
#include <new>

#include "engine/base/error.h"
#include "engine/objects/rect_transform.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define WAYSTONE_POISON(at, size) __asan_poison_memory_region((at), (size))
#define WAYSTONE_UNPOISON(at, size) __asan_unpoison_memory_region((at), (size))
#define WAYSTONE_RESTING 1024
#endif
#endif
#ifndef WAYSTONE_POISON
#define WAYSTONE_POISON(at, size) ((void)(at), (void)(size))
#define WAYSTONE_UNPOISON(at, size) ((void)(at), (void)(size))
#define WAYSTONE_RESTING 0
#endif

namespace waystone {

static_assert(TransformStorage::c_SlotsPerBlock == 64, "a block's slots are the bits of one word");

// Rounds up to whole cache lines: with lines of 64 bytes, an object of 200 takes a slot of 256.
TransformStorage::TransformStorage(size_t objectSize, size_t resting)
    : m_SlotSize((objectSize + c_CacheLineBytes - 1) / c_CacheLineBytes * c_CacheLineBytes),
      m_Resting(resting) {}

TransformStorage::~TransformStorage() {
  for (const Block& block : m_Blocks) {
    WAYSTONE_UNPOISON(block.slots, m_SlotSize * c_SlotsPerBlock);
    ::operator delete(block.slots, std::align_val_t{c_CacheLineBytes});
  }
}

TransformStorage& TransformStorage::Instance() {
  // Every transform is made with the room of a rectangle, so that it can become one in place.
  static TransformStorage* const storage = new TransformStorage(sizeof(RectTransform), CheckedResting());
  return *storage;
}

size_t TransformStorage::CheckedResting() { return WAYSTONE_RESTING; }

void* TransformStorage::Take(size_t size) {
  if (size > m_SlotSize) throw Error("an object of {0} bytes does not fit a slot of {1}", size, m_SlotSize);
  while (m_FirstOpen < m_Blocks.size() && m_Blocks[m_FirstOpen].taken == c_Full) ++m_FirstOpen;
  Block& block = m_FirstOpen < m_Blocks.size() ? m_Blocks[m_FirstOpen] : AddBlock();
  // Counts the set bits from the lowest up: if taken ends in 1011, that is 2, so slot 2 is given.
  const int slot = std::countr_one(block.taken);
  block.taken |= uint64_t{1} << slot;
  ++m_Count;
  std::byte* const room = block.slots + static_cast<size_t>(slot) * m_SlotSize;
  WAYSTONE_UNPOISON(room, m_SlotSize);
  return room;
}

void TransformStorage::Give(void* room) {
  if (!room) return;
  std::byte* const at = static_cast<std::byte*>(room);
  Block& block = m_Blocks[BlockOf(at)];
  const uint64_t bit = uint64_t{1} << (static_cast<size_t>(at - block.slots) / m_SlotSize);
  // A clear taken bit means the slot was freed already, a set rests bit that it still waits in
  // m_Rests.
  if (!(block.taken & bit) || (block.rests & bit)) throw Error("a transform was given back twice");
  --m_Count;
  WAYSTONE_POISON(at, m_SlotSize);
  if (m_Resting == 0) return Free(at);
  block.rests |= bit;
  m_Rests.push_back(at);
  // With m_Resting at 2, the third slot given back frees the first.
  if (m_Rests.size() <= m_Resting) return;
  Free(m_Rests.front());
  m_Rests.pop_front();
}

void TransformStorage::Free(std::byte* room) {
  const size_t index = BlockOf(room);
  Block& block = m_Blocks[index];
  const uint64_t bit = uint64_t{1} << (static_cast<size_t>(room - block.slots) / m_SlotSize);
  block.taken &= ~bit;
  block.rests &= ~bit;
  m_FirstOpen = std::min(m_FirstOpen, index);
}

TransformStorage::Block& TransformStorage::AddBlock() {
  std::byte* const slots = static_cast<std::byte*>(
      ::operator new(m_SlotSize * c_SlotsPerBlock, std::align_val_t{c_CacheLineBytes}));
  WAYSTONE_POISON(slots, m_SlotSize * c_SlotsPerBlock);
  // Inserting may move the Block records but not the slots, so room handed out earlier stays where
  // it is.
  const auto place = std::ranges::upper_bound(m_Blocks, slots, {}, &Block::slots);
  const auto added = m_Blocks.insert(place, Block{slots});
  // A block below the first open one is open itself.
  m_FirstOpen = std::min(m_FirstOpen, static_cast<size_t>(added - m_Blocks.begin()));
  return *added;
}

size_t TransformStorage::BlockOf(const std::byte* room) const {
  // Finds the first block that starts above the room, so the one before it is the sole candidate.
  // An address past that block's end or inside a slot is refused.
  const auto after = std::ranges::upper_bound(m_Blocks, room, std::less<>(), &Block::slots);
  if (after == m_Blocks.begin() || room >= (after - 1)->slots + m_SlotSize * c_SlotsPerBlock ||
      static_cast<size_t>(room - (after - 1)->slots) % m_SlotSize != 0)
    throw Error("a transform was given back that the storage never held");
  return static_cast<size_t>(after - 1 - m_Blocks.begin());
}

}  // namespace waystone
