#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/checked.h"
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
      element.reset(new T(), Lease());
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
  /// The deleter of the pool's own elements. It carries their mark, which spares a search of the stack.
  struct Lease : std::default_delete<T> {
    bool isFree = false;
  };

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
