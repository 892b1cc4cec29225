#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace waystone {

/// A queue in one block that grows by doubling and never shrinks: once it has held its most, adding
/// at the back and taking from the front allocate nothing. Indexes count from the front.
template <class T>
class LogRing {
 public:
  size_t size() const { return m_Size; }
  bool empty() const { return m_Size == 0; }
  T& front() { return (*this)[0]; }
  T& operator[](size_t index) { return m_Slots[(m_Head + index) % m_Slots.size()]; }
  const T& operator[](size_t index) const { return m_Slots[(m_Head + index) % m_Slots.size()]; }

  void push_back(T value) {
    if (m_Size == m_Slots.size()) Grow();
    (*this)[m_Size++] = std::move(value);
  }
  T pop_front() {
    if (m_Size == 0) throw Error("the queue is empty");
    T value = std::exchange(front(), T());
    m_Head = (m_Head + 1) % m_Slots.size();
    --m_Size;
    return value;
  }
  void clear() {
    for (size_t i = 0; i < m_Size; ++i) (*this)[i] = T();
    m_Head = m_Size = 0;
  }

  std::vector<T> ToVector() const {
    std::vector<T> values;
    values.reserve(m_Size);
    for (size_t i = 0; i < m_Size; ++i) values.push_back((*this)[i]);
    return values;
  }

 private:
  void Grow() {
    std::vector<T> slots(std::max<size_t>(16, m_Slots.size() * 2));
    for (size_t i = 0; i < m_Size; ++i) slots[i] = std::move((*this)[i]);
    m_Slots = std::move(slots);
    m_Head = 0;
  }

  std::vector<T> m_Slots;
  size_t m_Head = 0;
  size_t m_Size = 0;
};

}  // namespace waystone
