/*
 * Holds one manager on an object in the persistent scene and hands out pools by name, making both
 * on first request. TryGet looks for a pool before it creates one; Create alone refuses a name in
 * use.
 */
#include "assets/templates/gop_manager.h"

#include "core/logging/xlogger.h"
#include "engine/objects/frame.h"
#include "engine/objects/scene.h"

namespace waystone {

Handle<GopManager> GopManager::Instance() {
  // A destroyed manager leaves an empty handle, so without s_IsOnDestroy a late call would build a
  // second one.
  if (!m_Instance && !s_IsOnDestroy && Frame::isPlaying()) {
    m_Instance = SceneObject::Create("GopManager", Scene::persistent()).AddComponent<GopManager>();
  }
  return m_Instance;
}

Handle<SceneObjectPool> GopManager::TryGet(const std::string& poolName) {
  if (s_IsOnDestroy || !Frame::isPlaying()) return nullptr;
  const Handle<SceneObjectPool> pool = Instance()->Get(poolName);
  return pool ? pool : Instance()->Create(poolName);
}

Handle<SceneObjectPool> GopManager::Get(const std::string& poolName) const {
  const Handle<SceneObjectPool>* pool = m_AllPool.Find(poolName);
  return pool ? *pool : nullptr;
}

Handle<SceneObjectPool> GopManager::Create(const std::string& poolName) {
  if (poolName.empty()) {
    XLogger::ERROR("GopManager::Create()  poolName=null");
    return nullptr;
  }
  // A pool that has been destroyed tests empty here, so its name counts as free and the new pool
  // replaces the entry.
  if (Get(poolName)) {
    XLogger::ERROR_Format("GopManager::Create()  poolName = {0} already exist", poolName);
    return nullptr;
  }
  return m_AllPool[poolName] = SceneObject::Create(poolName, transform()).AddComponent<SceneObjectPool>();
}

void GopManager::ClearAll(const std::vector<std::string>& ignores) {
  for (const auto& [name, pool] : m_AllPool) {
    if (pool && std::ranges::count(ignores, name) == 0) pool->UnloadAll();
  }
}

}  // namespace waystone
