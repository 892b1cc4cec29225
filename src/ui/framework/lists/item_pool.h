#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

// The steps that the lists share: a pool of parked instances, and the buffer through which a pass
// visits the entries that stand at its start, so that a listener may clear or refresh in mid-pass.

/// Whether an instance may be shown again: scripts may have destroyed it meanwhile.
inline bool IsUsable(const Handle<SceneObject>& object) { return object && !object->isAwaitingDestruction(); }
template <class Record>
bool IsUsable(const std::shared_ptr<Record>& record) {
  return record && IsUsable(record->sceneObject());
}

/// Parked instances, or records of them, by kind (a template, a depth), each kind first in first out.
/// Main thread only. Steady use allocates nothing once a kind has held its most.
template <class Kind, class Item>
class RecyclePool {
 public:
  void Push(const Kind& kind, Item item) { m_Parked[kind].push_back(std::move(item)); }

  /// The oldest of the kind that is still usable; empty when there is none. Unusable ones are dropped.
  Item Take(const Kind& kind) {
    const auto found = m_Parked.find(kind);
    if (found == m_Parked.end()) return {};
    std::deque<Item>& parked = found->second;
    while (!parked.empty()) {
      Item item = std::move(parked.front());
      parked.pop_front();
      if (IsUsable(item)) return item;
    }
    return {};
  }

  /// Takes one out wherever it stands; false when it is not parked.
  bool Remove(const Kind& kind, const Item& item) {
    const auto found = m_Parked.find(kind);
    if (found == m_Parked.end()) return false;
    const auto at = std::ranges::find(found->second, item);
    if (at == found->second.end()) return false;
    found->second.erase(at);
    return true;
  }

  int Count(const Kind& kind) const {
    const auto found = m_Parked.find(kind);
    return found == m_Parked.end() ? 0 : static_cast<int>(found->second.size());
  }

  /// Every parked item, kind by kind, oldest first.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& [kind, parked] : m_Parked) {
      for (const Item& item : parked) visit(kind, item);
    }
  }

  void Clear() { m_Parked.clear(); }

 private:
  std::map<Kind, std::deque<Item>> m_Parked;
};

/// Copies the keys of a map into `buffer`, which a list keeps to reuse, in ascending order when asked.
/// A pass then visits them and looks each one up again, since a listener may have removed it.
template <class Map, class Key>
void TakeKeys(const Map& map, std::vector<Key>& buffer, bool sorted = false) {
  buffer.clear();
  for (const auto& entry : map) buffer.push_back(entry.first);
  if (sorted) std::ranges::sort(buffer);
}

}  // namespace waystone
