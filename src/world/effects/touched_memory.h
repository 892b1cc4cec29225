#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/prefetch.h"
#include "engine/objects/transform.h"
#include "engine/reflect/object.h"

namespace waystone {

/// The memory that one step of an effect read and wrote, kept only to ask for it ahead of that
/// effect's next step: it is never read through, and is asked for only while no object was destroyed
/// since it was taken.
///
/// A step reads the same memory frame after frame, so it is taken again only now and then: at once
/// when an object was destroyed or it was forgotten, then after 1, 2, 4 and 8 steps, and from then
/// on every 16. Transforms fill it from the front and other spans from the back; what does not fit
/// is left out, which only leaves it to be loaded when it is read.
class TouchedMemory {
 public:
  /// Whether this step should take it again; counts the step.
  bool Due() { return m_At != Object::destroyedCount() || --m_Left == 0; }
  /// Empties it, to be taken again by the running step.
  void Begin() {
    const bool kept = m_At == Object::destroyedCount();
    m_Interval = kept ? std::min<uint8_t>(2 * m_Interval, c_LongestInterval) : 1;
    m_Left = m_Interval;
    m_Transforms = m_Spans = 0;
    m_At = Object::destroyedCount();
  }
  /// For a step that will read other memory: the next one takes it again.
  void Forget() { m_At = UINT64_MAX; }
  /// Of a transform, only what a pose reads.
  void Add(const Transform* transform) {
    if (transform && m_Transforms + m_Spans < c_Most)
      m_Words[m_Transforms++] = reinterpret_cast<uintptr_t>(transform);
  }
  void Add(const void* at, size_t bytes) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(at);
    const size_t lines = CacheLinesSpanned(start, bytes);
    if (!at || lines == 0 || m_Transforms + m_Spans >= c_Most) return;
    m_Words[c_Most - ++m_Spans] = (start & ~c_LineMask) | (lines < c_LineMask ? lines : c_LineMask);
  }
  template <class T>
  void Add(const T* object) {
    Add(static_cast<const void*>(object), sizeof(T));
  }

  /// Starts loading it all without waiting for it. Changes nothing.
  [[gnu::always_inline]] void Prefetch() const {
    if (m_At != Object::destroyedCount()) return;
    PrefetchTransforms();
    for (size_t i = c_Most - m_Spans; i < c_Most; ++i)
      PrefetchLinesFrom(m_Words[i] & ~c_LineMask, m_Words[i] & c_LineMask);
  }

 private:
  static constexpr size_t c_Most = 13;
  static constexpr uint8_t c_LongestInterval = 16;
  /// A span's first line keeps its number of lines in the bits that its address leaves free.
  static constexpr uintptr_t c_LineMask = c_CacheLineBytes - 1;

  // A walk asks for a few transforms an effect: unrolled, their count picks where to start.
  [[gnu::always_inline]] void PrefetchTransforms() const {
    const auto one = [this](size_t i) { reinterpret_cast<const Transform*>(m_Words[i])->Prefetch(); };
    static_assert(c_Most == 13);
    switch (m_Transforms) {
      case 13:
        one(12);
        [[fallthrough]];
      case 12:
        one(11);
        [[fallthrough]];
      case 11:
        one(10);
        [[fallthrough]];
      case 10:
        one(9);
        [[fallthrough]];
      case 9:
        one(8);
        [[fallthrough]];
      case 8:
        one(7);
        [[fallthrough]];
      case 7:
        one(6);
        [[fallthrough]];
      case 6:
        one(5);
        [[fallthrough]];
      case 5:
        one(4);
        [[fallthrough]];
      case 4:
        one(3);
        [[fallthrough]];
      case 3:
        one(2);
        [[fallthrough]];
      case 2:
        one(1);
        [[fallthrough]];
      case 1:
        one(0);
        [[fallthrough]];
      default:
        break;
    }
  }

  std::array<uintptr_t, c_Most> m_Words{};
  uint64_t m_At = UINT64_MAX;
  uint8_t m_Transforms = 0;
  uint8_t m_Spans = 0;
  /// Steps until it is taken again.
  uint8_t m_Left = 1;
  uint8_t m_Interval = 1;
};

}  // namespace waystone
