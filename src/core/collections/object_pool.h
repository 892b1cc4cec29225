#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/prefetch.h"
#include "engine/base/slot_map.h"
#include "engine/reflect/handle.h"

namespace waystone {

/// What the profiler sees of a pool. A pool is listed in ObjectPoolStatic for as long as it lives.
class PoolInterface {
 public:
  PoolInterface(const PoolInterface&) = delete;

  virtual int countActive() const = 0;
  virtual int countInactive() const = 0;
  /// The name of the element type.
  virtual std::string_view objectType() const = 0;
  /// The free elements, the next to be given out first.
  virtual std::vector<std::shared_ptr<const void>> collection() const = 0;

 protected:
  PoolInterface();
  virtual ~PoolInterface();

  static void ReportRepeatedRelease();
};

struct ObjectPoolStatic {
  /// In the order of construction.
  static const std::vector<const PoolInterface*>& s_AllObjectPool();
};

/// Keeps released objects for reuse; the last one released is given out first. Once it holds free
/// elements, getting and releasing allocate nothing. Main thread only.
template <class T>
class ObjectPool final : public PoolInterface {
 public:
  using Action = std::function<void(T&)>;

  ObjectPool() = default;
  ObjectPool(Action actionOnGet, Action actionOnRelease)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  std::shared_ptr<T> Get() {
    std::shared_ptr<T> element;
    if (m_Stack.empty()) {
      element = Make();
      ++countAll;
    } else {
      element = std::move(m_Stack.back());
      m_Stack.pop_back();
      MarkFree(element, false);
    }
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  /// An element that is free already is refused with a logged error, so that it never has two users.
  void Release(std::shared_ptr<T> element) {
    if (!element) throw Error("null reference: there is no {0} to release", objectType());
    if (IsFree(element)) return ReportRepeatedRelease();
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    if (IsFree(element)) return;  // the action has released it
    MarkFree(element, true);
    m_Stack.push_back(std::move(element));
  }

  /// Lets the free elements go. They still count in `countAll`.
  void ClearAll() {
    for (const std::shared_ptr<T>& element : std::exchange(m_Stack, {})) MarkFree(element, false);
  }

  /// Asks the cache for an element and, for one of the pool's own, its count, ahead of their use. An
  /// element from elsewhere may have its count elsewhere: asking costs nothing and never fails.
  static void Prefetch(const std::shared_ptr<T>& element) {
    PrefetchBytes(element.get(), c_PlacesItself ? sizeof(T) : sizeof(Block));
  }

  int totalCount() const { return countAll; }
  int countActive() const override { return Saturate(int64_t{countAll} - countInactive()); }
  int countInactive() const override { return Count(m_Stack); }
  std::string_view objectType() const override { return CppName<T>(); }
  std::vector<std::shared_ptr<const void>> collection() const override {
    return {m_Stack.rbegin(), m_Stack.rend()};
  }

  /// How many elements it has made.
  int countAll = 0;

 private:
  /// A type with an `operator new` of its own places its objects itself, and keeps that place.
  static constexpr bool c_PlacesItself = requires { T::operator new(sizeof(T)); };
  /// A new element and its shared count in one block, the count right behind the element: one
  /// allocation, and a reused element is one place in memory rather than two far apart.
  struct Block {
    static constexpr size_t c_CountRoom = 48;
    alignas(T) std::byte element[sizeof(T)];
    alignas(std::max_align_t) std::byte count[c_CountRoom];
  };
  /// Hands the count its room in the block, and frees the block with the count, which outlives the
  /// element by as long as weak references to it remain.
  template <class U>
  struct InBlock {
    using value_type = U;
    explicit InBlock(Block* block) : block(block) {}
    template <class V>
    InBlock(const InBlock<V>& other) : block(other.block) {}  // NOLINT: rebinding converts implicitly
    U* allocate([[maybe_unused]] size_t n) {
      static_assert(sizeof(U) <= Block::c_CountRoom && alignof(U) <= alignof(std::max_align_t));
      return reinterpret_cast<U*>(block->count);
    }
    void deallocate(U*, size_t) { delete block; }
    template <class V>
    bool operator==(const InBlock<V>& other) const {
      return block == other.block;
    }
    Block* block;
  };
  /// The deleter of the pool's own elements. It carries their mark, which spares a search of the stack.
  struct Lease {
    bool isFree = false;
    void operator()(T* element) const {
      if constexpr (c_PlacesItself) {
        delete element;
      } else {
        element->~T();
      }
    }
  };

  static std::shared_ptr<T> Make() {
    if constexpr (c_PlacesItself) {
      return {new T(), Lease()};
    } else {
      auto block = std::make_unique_for_overwrite<Block>();
      T* element = new (block->element) T();
      return {element, Lease(), InBlock<T>(block.release())};
    }
  }

  bool IsFree(const std::shared_ptr<T>& element) const {
    const Lease* lease = std::get_deleter<Lease>(element);
    return lease ? lease->isFree : std::ranges::count(m_Stack, element) > 0;
  }
  static void MarkFree(const std::shared_ptr<T>& element, bool isFree) {
    if (Lease* lease = std::get_deleter<Lease>(element)) lease->isFree = isFree;
  }

  std::vector<std::shared_ptr<T>> m_Stack;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
};

/// The one pool of a type. With `ClearsOnRelease` the type is a container that comes back empty.
template <class T, bool ClearsOnRelease = false>
class Pool {
 public:
  static std::shared_ptr<T> Get() { return pool().Get(); }
  static void Release(std::shared_ptr<T> element) { pool().Release(std::move(element)); }

  static ObjectPool<T>& pool() {
    static ObjectPool<T> s_ObjectPool(nullptr, []([[maybe_unused]] T& element) {
      if constexpr (ClearsOnRelease) element.clear();
    });
    return s_ObjectPool;
  }
};

template <class T>
using ListPool = Pool<std::vector<T>, true>;
template <class K, class V>
using DictionaryPool = Pool<SlotMap<K, V>, true>;

}  // namespace waystone
