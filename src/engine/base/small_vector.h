#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

namespace waystone {

/// A vector of plain values whose first `N` lie inside it, and so inside whatever holds it: a walk
/// over many short lists, such as the children of a tree's nodes, reads no other memory for them.
/// Beyond `N` the values move to the heap, where the list grows as a vector does; it never moves
/// back, so a list that once held many keeps their room until it is destroyed.
///
/// Iterators are pointers, and go bad whenever the list grows, as a vector's do.
template <class T, uint32_t N>
class SmallVector {
  static_assert(std::is_trivially_copyable_v<T> && N > 0, "a small vector holds plain values");

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  // Written out, not defaulted: a defaulted one is deleted for values with member initializers, which
  // the union would otherwise have to run; the inline room is left unset until values are pushed.
  SmallVector() {}
  SmallVector(const SmallVector&) = delete;
  SmallVector& operator=(const SmallVector&) = delete;
  ~SmallVector() {
    if (onHeap()) delete[] m_Heap;
  }

  T* data() { return onHeap() ? m_Heap : m_Inline; }
  const T* data() const { return onHeap() ? m_Heap : m_Inline; }
  size_t size() const { return m_Size; }
  bool empty() const { return m_Size == 0; }
  size_t capacity() const { return m_Capacity; }

  T* begin() { return data(); }
  T* end() { return data() + m_Size; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + m_Size; }
  auto rbegin() const { return std::reverse_iterator(end()); }
  auto rend() const { return std::reverse_iterator(begin()); }

  T& operator[](size_t index) { return data()[index]; }
  const T& operator[](size_t index) const { return data()[index]; }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[m_Size - 1]; }
  const T& back() const { return data()[m_Size - 1]; }

  void reserve(size_t count) {
    if (count > m_Capacity) Grow(count);
  }
  void push_back(T value) {
    if (m_Size == m_Capacity) Grow(m_Size + 1);
    data()[m_Size++] = value;
  }
  void pop_back() { --m_Size; }
  void clear() { m_Size = 0; }
  T* insert(const T* at, T value) {
    const size_t index = static_cast<size_t>(at - data());
    if (m_Size == m_Capacity) Grow(m_Size + 1);
    T* const place = data() + index;
    std::copy_backward(place, end(), end() + 1);
    *place = value;
    ++m_Size;
    return place;
  }
  T* erase(const T* at) {
    T* const place = data() + (at - data());
    std::copy(place + 1, end(), place);
    --m_Size;
    return place;
  }

 private:
  bool onHeap() const { return m_Capacity > N; }

  /// To at least `count`, and at least twice what it had.
  void Grow(size_t count) {
    const size_t capacity = std::max<size_t>(count, size_t{m_Capacity} * 2);
    T* const room = new T[capacity];
    std::copy(begin(), end(), room);
    if (onHeap()) delete[] m_Heap;
    m_Heap = room;
    m_Capacity = static_cast<uint32_t>(capacity);
  }

  uint32_t m_Size = 0;
  uint32_t m_Capacity = N;
  union {
    T m_Inline[N];
    T* m_Heap;
  };
};

}  // namespace waystone
