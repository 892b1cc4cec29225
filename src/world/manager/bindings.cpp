#include "core/collections/dictionary_ext_bindings.h"
#include "world/entity/gm_entity.h"
#include "world/manager/gm_entity_behaviour.h"
#include "world/manager/gm_entity_hot_radius_componet.h"
#include "world/manager/gm_entity_manager.h"
#include "world/manager/gm_entity_visible_componet.h"

namespace waystone {

BINDINGS(EntityManager) {
  using M = GMEntityManager;
  DescribeDictionaryExt<M::EntityMap>(registry, "BigWorld.GMEntityManager.EntityMap");
  DescribeDictionaryExt<M::TypeMap>(registry, "BigWorld.GMEntityManager.TypeMap");

  registry.Class<M, Component>("BigWorld.GMEntityManager")
      .Static("Initialize", &M::Initialize)
      .Static("CreateEntity", &M::CreateEntity)
      .Static("CreateCacheEntity", &M::CreateCacheEntity)
      .Static("CacheEntity", &M::CacheEntity)
      .Static("DeleteEntity", &M::DeleteEntity)
      .Static("GetEntity", &M::GetEntity)
      .Static("IsWaitCreate", &M::IsWaitCreate)
      .Static("OnDrawGizmos", &M::OnDrawGizmos)
      .StaticProperty("entityMap", &M::entityMap)
      .StaticProperty("eTypeEntityMap", &M::eTypeEntityMap)
      .StaticProperty("entityCullingGroup", &M::entityCullingGroup)
      .StaticProperty("entityVisibleComponet", &M::entityVisibleComponet)
      .StaticProperty("entityHotRadiusComponet", &M::entityHotRadiusComponet)
      .StaticProperty("entityZoneComponet", &M::entityZoneComponet)
      .StaticProperty("entityNGridComponet", &M::entityNGridComponet)
      .StaticProperty("currFrameCreateCount", &M::currFrameCreateCount)
      .StaticProperty("heroEntity", &M::heroEntity, &M::set_heroEntity)
      .StaticProperty("localEntity", &M::localEntity, &M::set_localEntity)
      .StaticProperty("localCircleEntity", &M::localCircleEntity, &M::set_localCircleEntity)
      .StaticProperty("pauseCreate", &M::pauseCreate, &M::set_pauseCreate)
      .StaticField("onUpdateEvent", &M::onUpdateEvent);

  using V = GMEntityVisibleComponet;
  registry.Class<V, Component>("BigWorld.GMEntityVisibleComponet")
      .Field("tickTime", &V::tickTime)
      .Property("currVisibleTypeCount", &V::currVisibleTypeCount)
      .Method("AddMaxCountEntity", &V::AddMaxCountEntity)
      .Method("RemoveMaxCountEntity", &V::RemoveMaxCountEntity)
      .Method("UpdateVisible", &V::UpdateVisible)
      .Method("UpdateEntityVisible", &V::UpdateEntityVisible);

  using H = GMEntityHotRadiusComponet;
  using Group = H::HotRadiusGroup;
  DescribeDictionaryExt<H::Groups>(registry, "BigWorld.GMEntityHotRadiusComponet.Groups");
  registry.Enum<H::SceneHotRadiusMode>("BigWorld.GMEntityHotRadiusComponet.SceneHotRadiusMode")
      .Value("GuajiScene", H::SceneHotRadiusMode::GuajiScene)
      .Value("CircleScene", H::SceneHotRadiusMode::CircleScene);
  registry.Class<Group>("BigWorld.GMEntityHotRadiusComponet.HotRadiusGroup")
      .Field("isChange", &Group::isChange, ReadOnly)
      .Field("enterIds", &Group::enterIds, ReadOnly)
      .Field("leaveIds", &Group::leaveIds, ReadOnly);
  registry.Class<H, Component>("BigWorld.GMEntityHotRadiusComponet")
      .Field("pauseLock", &H::pauseLock, ReadOnly)
      .Field("isGroupChange", &H::isGroupChange, ReadOnly)
      .Field("onHotChange", &H::onHotChange)
      .Field("circleV3A", &H::circleV3A, ReadOnly)
      .Field("circleV3B", &H::circleV3B, ReadOnly)
      .Property("groupMap", &H::groupMap)
      .Method("UpdateEntity", &H::UpdateEntity)
      .Method("CheckEntity", &H::CheckEntity);

  using B = GMEntityBehaviour;
  registry.Class<B, Component>("BigWorld.GMEntityBehaviour")
      .Field("enityId", &B::enityId)
      .Field("onControllerColliderHit", &B::onControllerColliderHit)
      .Field("onControllerColliderTriggerEnter", &B::onControllerColliderTriggerEnter);
}

}  // namespace waystone
