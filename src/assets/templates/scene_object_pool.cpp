/*
 * Queues released instances under their name and hands out the one that has waited longest.
 * Release appends while Get and Sweep take from the front, so each queue stays in order of release
 * time and Sweep can stop at the first instance that may stay. An emptied queue is erased at once,
 * so typeCount counts names that have something waiting.
 */
#include "assets/templates/scene_object_pool.h"

#include "assets/cache/asset_cache.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr int c_FramesBetweenSweeps = 60;

}  // namespace

Handle<SceneObject> SceneObjectPool::Get(const std::string& name, bool isCreate) {
  while (Queue* queue = m_PoolMap.Find(name)) {
    const Handle<SceneObject> oldest = queue->front().p_SceneObject;
    queue->pop_front();
    if (queue->empty()) m_PoolMap.erase(name);
    if (oldest) return oldest;
    AssetCache::DiscardInstance(oldest);  // destroyed while it waited
  }
  return isCreate ? &SceneObject::Create(name) : nullptr;
}

void SceneObjectPool::Release(Handle<SceneObject> sceneObject, const std::string& name) {
  if (!sceneObject) return;
  if (m_IsDestroy) return AssetCache::DiscardInstance(sceneObject);
  if (name.empty()) return;
  // Queued before the deactivation, which calls out and may destroy the object; hence the second
  // test.
  m_PoolMap[name].push_back({sceneObject, Time::time()});
  sceneObject->SetActive(false);
  if (sceneObject) sceneObject->transform().SetParent(transform(), false);
}

void SceneObjectPool::OnUpdate() {
  if (++m_FrameCount % c_FramesBetweenSweeps == 0) Sweep();
}

// Instances are destroyed at the end of the frame, so nothing calls back into the walk.
void SceneObjectPool::Sweep() {
  // It starts at the number of names but falls with every instance.
  int storageCount = typeCount();
  // With maxStorageCount 10 and 12 names of one fresh instance each, the count runs 12, 11, 10 and
  // stops at 9: three instances go and nine names remain.
  for (auto& [name, queue] : m_PoolMap) {
    while (!queue.empty() &&
           (Time::time() - queue.front().p_ReleaseTime > lifeTimeLength || storageCount >= maxStorageCount)) {
      --storageCount;
      AssetCache::DiscardInstance(queue.front().p_SceneObject);
      queue.pop_front();
    }
    if (queue.empty()) m_PoolMap.erase(name);
  }
}

void SceneObjectPool::UnloadAll() {
  for (const auto& [name, queue] : m_PoolMap) {
    for (const SceneObjectInfo& info : queue) AssetCache::DiscardInstance(info.p_SceneObject);
  }
  m_PoolMap.clear();
}

void SceneObjectPool::OnDestroy() {
  // Set first, so a release during or after the unloading is discarded, not queued.
  m_IsDestroy = true;
  UnloadAll();
}

}  // namespace waystone
