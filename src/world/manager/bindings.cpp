/*
 * Publishes the entity manager to scripts, along with the entity maps, the head displays, the
 * floating texts and the visibility component. The statics of HeadHUDRegistry and HUDFloat are
 * added to the manager's own script class, so scripts see one GMEntityManager where the C++ side
 * has three classes. The quoted names are what scripts look up, so a member can be renamed in C++
 * freely, but changing its string, odd spelling included, breaks the scripts that use it.
 */
#include "core/collections/dictionary_ext_bindings.h"
#include "world/entity/gm_entity.h"
#include "world/hud/head_hud_registry.h"
#include "world/hud/hud_float.h"
#include "world/manager/gm_entity_manager.h"
#include "world/manager/gm_entity_visible_componet.h"

namespace waystone {

BINDINGS(EntityManager) {
  using M = GMEntityManager;
  // A dictionary is a template type, so each of the two instantiations is described under a script
  // name of its own.
  DescribeDictionaryExt<M::EntityMap>(registry, "BigWorld.GMEntityManager.EntityMap");
  DescribeDictionaryExt<M::TypeMap>(registry, "BigWorld.GMEntityManager.TypeMap");

  // Properties given one accessor are read-only to scripts. The four with a setter run it on
  // assignment: writing heroEntity also retargets the grid, the shadows and the grass, and writing
  // pauseCreate also switches the culling group. onUpdateEvent is a plain field, which the manager
  // tests before calling, so scripts may leave it empty.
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

  // The head displays answer to scripts through the manager, which drives their frames.
  using R = HeadHUDRegistry;
  using F = HUDFloat;
  // The two update steps are static in C++ but registered as extensions, so their lambdas take a
  // manager instance and ignore it. The lambda behind hudFloatgroups returns by value: a script
  // gets a copy of the list, and adding to that copy leaves the real groups as they were.
  registry.Extend<GMEntityManager>()
      .Static("HUD_CreateHeadHUDObject", &R::HUD_CreateHeadHUDObject)
      .Static("HUD_RemoveHeadHUDObject", &R::HUD_RemoveHeadHUDObject)
      .Static("HUD_CacheHeadHUDObject", &R::HUD_CacheHeadHUDObject)
      .Static("HUD_GetHeadHUDObject", &R::HUD_GetHeadHUDObject)
      .Static("HUD_OnLoadCompleteHUDObject", &R::HUD_OnLoadCompleteHUDObject)
      .Static("HUD_SetCamera", &R::HUD_SetCamera)
      .Static("HUD_DelCamera", &R::HUD_DelCamera)
      .Extension("HUD_Update", [](GMEntityManager&) { R::HUD_Update(); })
      .StaticField("headHudContainer", &R::headHudContainer)
      .StaticField("defaultHUDBoneName", &R::defaultHUDBoneName)
      .StaticField("onHUDCompleteEvent", &R::onHUDCompleteEvent)
      .StaticField("sortDir", &R::sortDir)
      .StaticField("sortAll", &R::sortAll)
      .StaticField("currFrameHUDAddRemove", &R::currFrameHUDAddRemove)
      .StaticField("camerasHUD", &R::camerasHUD)
      .StaticProperty("allHUDObject", &R::allHUDObject)
      .StaticProperty("entityHUDVisibleComponet", &R::entityHUDVisibleComponet)
      .Static("HUDFloat_Initialize", &F::HUDFloat_Initialize)
      .Static("HUDFloat_Create", &F::HUDFloat_Create)
      .Static("HUDFloat_ChangeLayer", &F::HUDFloat_ChangeLayer)
      .Extension("HUDFloat_Update", [](GMEntityManager&) { F::HUDFloat_Update(); })
      .StaticProperty("isInitializeHUDFloat", [] { return F::isInitializeHUDFloat; })
      .StaticProperty("hudFloatgroups", [] { return F::hudFloatgroups; })
      .StaticField("defaultHUDFloatBoneName", &F::defaultHUDFloatBoneName)
      .StaticField("fallbackHUDFloatBoneName", &F::fallbackHUDFloatBoneName);

  using V = GMEntityVisibleComponet;
  // These are instance members, reached through the component that the manager exposes as
  // entityVisibleComponet. The manager itself calls AddMaxCountEntity and RemoveMaxCountEntity
  // when culling reports a change, so script calls act on the same bookkeeping.
  registry.Class<V, Component>("BigWorld.GMEntityVisibleComponet")
      .Field("tickTime", &V::tickTime)
      .Property("currVisibleTypeCount", &V::currVisibleTypeCount)
      .Method("AddMaxCountEntity", &V::AddMaxCountEntity)
      .Method("RemoveMaxCountEntity", &V::RemoveMaxCountEntity)
      .Method("UpdateVisible", &V::UpdateVisible)
      .Method("UpdateEntityVisible", &V::UpdateEntityVisible);
}

}  // namespace waystone
