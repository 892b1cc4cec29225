/*
 * Publishes the entity types to the reflection registry, tying outside names to C++ members. One
 * block covers the static settings of GMEntityDefine; the other covers GMEntity with its nested
 * types, the hot-radius component and the entity behaviour. A read or write through the registry
 * lands on the bound address, member function or lambda, so the bindings keep no state of their
 * own. The strings stand apart from the identifiers: renaming a C++ member leaves callers alone,
 * while changing a string, odd spellings included, breaks whoever looks it up by that name.
 */
#include <map>

#include "avatar/head_look/xavatar_head_look.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_part.h"
#include "core/collections/dictionary_ext_bindings.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/reflect/describe.h"
#include "engine/script/lua_value.h"
#include "scene/motion/curve_motion.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_behaviour.h"
#include "world/entity/gm_entity_define.h"
#include "world/entity/gm_entity_hot_radius_componet.h"

namespace waystone {

// Settings are published in two ways. Layers, tags and grid sizes are bound by address, so a write
// changes the shared Values object with no code run in between. The culling distances and the
// visible numbers go through functions of GMEntityDefine, which can act on each write. A new
// setting that needs a check or a follow-up belongs with the second kind.
BINDINGS(EntityDefine) {
  using D = GMEntityDefine;
  // Must stay a reference: the addresses taken below are kept after this block returns, and a copy
  // would leave them pointing at a dead local. The same object feeds GMEntity::GMEntityLayer(),
  // which copies entityLayer on its first call. If entityLayer was 8 at that moment and is set to
  // 9 here later, GMEntityLayer() still gives 8.
  D::Values& v = D::values();
  // No constructor and no instance member is registered, so the class serves purely as a holder of
  // statics. The visible numbers form two parallel sets, one plain and one for the HUD, each with
  // a getter, a setter and a reset; a call added to one set usually needs its twin in the other.
  registry.Class<D>("BigWorld.GMEntityDefine")
      .StaticField("entityLayer", &v.entityLayer)
      .StaticField("floorLayer", &v.floorLayer)
      .StaticField("wallLayer", &v.wallLayer)
      .StaticField("waterSurface", &v.waterSurface)
      .StaticField("WalkableLowArea", &v.WalkableLowArea)
      .StaticField("WaterArea", &v.WaterArea)
      .StaticField("GrassArea", &v.GrassArea)
      .StaticField("FightParticleLayer", &v.FightParticleLayer)
      .StaticField("ParticleHighLayer", &v.ParticleHighLayer)
      .StaticField("ParticleMidLayer", &v.ParticleMidLayer)
      .StaticField("ParticleLowLayer", &v.ParticleLowLayer)
      .StaticField("ParticleSHideLayer", &v.ParticleSHideLayer)
      .StaticField("ngridCellSize", &v.ngridCellSize)
      .StaticField("ngridMaxSize", &v.ngridMaxSize)
      .StaticField("wallJumpTag", &v.wallJumpTag)
      .StaticField("skipJumpTag", &v.skipJumpTag)
      .StaticProperty("entityCullingDistances", &D::entityCullingDistances, &D::set_entityCullingDistances)
      .Static("GetEntityTypeVisibleNum", &D::GetEntityTypeVisibleNum)
      .Static("SetEntityTypeVisibleNum", &D::SetEntityTypeVisibleNum)
      .Static("ResetEntityTypeVisible", &D::ResetEntityTypeVisible)
      .Static("GetEntityHUDTypeVisibleNum", &D::GetEntityHUDTypeVisibleNum)
      .Static("SetEntityHUDTypeVisibleNum", &D::SetEntityHUDTypeVisibleNum)
      .Static("ResetEntityHUDTypeVisible", &D::ResetEntityHUDTypeVisible);
}

// Members are bound by pointer where they can be exposed as they are, by lambda where a value
// needs converting or should be readable without a setter, and by a getter and setter pair where a
// write has follow-up work. set_volumeRadius is such a case: it also rewrites the entity's
// registry record, so binding its member as a plain field would leave that record stale.
BINDINGS(Entity) {
  using E = GMEntity;
  using Tag = E::EntityVisibleTag;

  // The enumerators are used as bit masks, each a reason to hide, and not as states that exclude
  // one another. SetVisible with false adds a reason and with true takes it away, while None,
  // passed to IsVisible, asks whether no reason is left. Callers may therefore pass a plain number
  // to the int overloads bound below.
  registry.Enum<Tag>("BigWorld.GMEntity.EntityVisibleTag")
      .Value("None", Tag::None)
      .Value("MaxCount", Tag::MaxCount)
      .Value("Culling", Tag::Culling)
      .Value("EType", Tag::EType)
      .Value("Other", Tag::Other);

  using Mode = E::MoveMode;
  // The strings repeat the enumerators letter for letter, FOLOOW_TARGET included, so that a name
  // means the same mode on both sides. The numbers come from the C++ enum: inserting an enumerator
  // there without an explicit value shifts those after it, which matters to a caller that stored a
  // mode as a number.
  registry.Enum<Mode>("BigWorld.GMEntity.MoveMode")
      .Value("NONE", Mode::NONE)
      .Value("HV", Mode::HV)
      .Value("PATH", Mode::PATH)
      .Value("SYNC_POINT", Mode::SYNC_POINT)
      .Value("SYNC_TAGPLAYER", Mode::SYNC_TAGPLAYER)
      .Value("SYNC_NEXTPATH", Mode::SYNC_NEXTPATH)
      .Value("SPECIAL_ATTACHTARGET", Mode::SPECIAL_ATTACHTARGET)
      .Value("FOLOOW_TARGET", Mode::FOLOOW_TARGET)
      .Value("FIND_3D", Mode::FIND_3D)
      .Value("FIND_2D", Mode::FIND_2D)
      .Value("FOLLOW_TARGET_2D", Mode::FOLLOW_TARGET_2D);

  using Server = E::EntityId2Server;
  // SetEntityId2Server fills this value by position, as {type, typeEx, typeEx2, id}, so the order
  // of the struct's members has to match the order of its arguments. All four arguments are int,
  // and a swapped pair would compile without complaint.
  registry.Value<Server>("BigWorld.GMEntity.EntityId2Server")
      .Field("type", &Server::type)
      .Field("typeEx", &Server::typeEx)
      .Field("typeEx2", &Server::typeEx2)
      .Field("id", &Server::id);

  // A dictionary type gets its members from one shared helper, which H::Groups below uses as well,
  // rather than from a list repeated for each key and value type. A change to what dictionaries
  // offer belongs in that helper.
  DescribeDictionaryExt<E::AnimatorMap>(registry, "BigWorld.GMEntity.AnimatorMap");

  // A pointer to member carries neither an overload choice nor default arguments. Taking therefore
  // names the signature, as for the two forms of SetPosition, and Defaults restates trailing
  // arguments, as the 1.0f of Motion_TweenPosition; a default changed in C++ is not picked up
  // here. A newly constructed entity needs SetBaseData to get its transform: before that,
  // GetPosition yields zeros and SetPosition does nothing. Assigning visibleTag writes the bits
  // alone, while SetVisible also calls OnVisible when the entity turns hidden or shown.
  registry.Class<E>("BigWorld.GMEntity")
      .Constructor<>()
      // Statics
      .StaticField("palyerType", &E::palyerType)
      .StaticField("circleHeroType", &E::circleHeroType)
      .StaticField("onVisibleEvent", &E::onVisibleEvent)
      .StaticProperty(
          "typeToTag", []() -> E::TagMap& { return E::typeToTag(); },
          [](const std::map<int, int>& tags) {
            // Taken by reference, so that the shared map itself is refilled and not a copy.
            // Assigning replaces the whole content: the built-in part types that the new map
            // leaves out lose their tags, and an empty map leaves none. Given {5: 3}, the result
            // holds that one pair. Clearing first also means that Add meets no key twice, since
            // the keys of a std::map are distinct.
            E::TagMap& map = E::typeToTag();
            map.Clear();
            for (const auto& [type, tag] : tags) map.Add(type, tag);
          })
      .StaticProperty("s_move_hash", &E::s_move_hash)
      .StaticProperty("s_state_hash", &E::s_state_hash)
      .StaticProperty("s_stand_hash", &E::s_stand_hash)
      .StaticField("s_run_tag", &E::s_run_tag)
      .StaticField("hotRadiusMaxCount", &E::hotRadiusMaxCount)
      .StaticField("tmpVector3", &E::tmpVector3)
      .StaticField("onMoveEvent", &E::onMoveEvent)
      .StaticField("moveTimeOut", &E::moveTimeOut)
      .StaticField("addMoveOffset", &E::addMoveOffset)
      .StaticField("onCreateEvent", &E::onCreateEvent)
      .StaticField("onPartChangeEvent", &E::onPartChangeEvent)
      .StaticProperty(
          "GMEntityLayer", [] { return E::GMEntityLayer(); }, [](int layer) { E::GMEntityLayer() = layer; })
      .StaticField("onZoneAreaEvent", &E::onZoneAreaEvent)
      // Identity
      .Property("entityId", &E::entityId)
      .Field("entityType", &E::entityType)
      .Field("entityName", &E::entityName)
      .Method("SetEntityId2Server", &E::SetEntityId2Server)
      .Property("entityId2Server", &E::entityId2Server)
      .Method("IsPlayer", &E::IsPlayer)
      .Method("IsCircleHero", &E::IsCircleHero)
      .Method("IsLocalPlayer", &E::IsLocalPlayer)
      .Method("IsLocalCircleHero", &E::IsLocalCircleHero)
      .Method("IsLocalHero", &E::IsLocalHero)
      // Scene object and sizes
      .Property("sceneObject", &E::sceneObject)
      .Property("transform", &E::transform)
      .Property("collider", &E::collider)
      .Property("entityBehaviour", &E::entityBehaviour)
      .Property("volumeRadius", &E::volumeRadius, &E::set_volumeRadius)
      .Method("Utility_GetMainSkinRadius", &E::Utility_GetMainSkinRadius)
      // Geometry
      .Method("GetPosition", &E::GetPosition)
      .Method("SetPosition", Taking<float, float, float>(&E::SetPosition))
      .Method("SetPosition", Taking<float, float, float, float>(&E::SetPosition))
      .Method("SetPosition2D", &E::SetPosition2D)
      .Method("GetScale", &E::GetScale)
      .Method("SetScale", &E::SetScale)
      .Method("GetEulerAngles", &E::GetEulerAngles)
      .Method("SetEulerAngles", &E::SetEulerAngles)
      .Method("SetWorldEulerAngles", &E::SetWorldEulerAngles)
      .Method("GetTargetEulerAngles", &E::GetTargetEulerAngles)
      .Method("IsCameraIn", &E::IsCameraIn)
      // Visibility; the tag's enumerators are numbers, so one overload serves both.
      .Property(
          "visibleTag", [](const E& entity) { return entity.visibleTag; },
          [](E& entity, int tag) { entity.visibleTag = tag; })
      .Field("visiblePriority", &E::visiblePriority)
      .Field("visibleHUDPriority", &E::visibleHUDPriority)
      .Method("SetVisible", Taking<int, bool>(&E::SetVisible))
      .Method("IsVisible", Taking<int>(&E::IsVisible))
      .Method("OnVisible", &E::OnVisible)
      // Culling
      .Field("cullingGroupEnabled", &E::cullingGroupEnabled)
      .Property(
          "cullingGroup", [](const E& entity) { return entity.cullingGroup; },
          [](E& entity, Handle<XCullingGroup> group) { entity.cullingGroup = group; })
      .Field("cullingRadius", &E::cullingRadius)
      .Field("cullingVisible", &E::cullingVisible)
      .Field("cullingLod", &E::cullingLod)
      .Method("CullGroup_Init", &E::CullGroup_Init)
      .Method("Init", &E::Init)
      .Method("CullGroup_Update", &E::CullGroup_Update)
      .Method("OnXCullingVisible", &E::OnXCullingVisible)
      .Method("OnXCullingDistance", &E::OnXCullingDistance)
      .Method("CullGroup_Release", &E::CullGroup_Release)
      // Lifecycle
      .Method("SetBaseData", &E::SetBaseData)
      .Method("WaitCreate", &E::WaitCreate)
      .Method("Update", &E::Update)
      .Method("LateUpdate", &E::LateUpdate)
      .Property("isLateUpdateEnabled", &E::isLateUpdateEnabled, &E::set_isLateUpdateEnabled)
      .Method("SetIsLateUpdateEnabled", &E::SetIsLateUpdateEnabled)
      .Method("Release", &E::Release)
      .Method("Dispose", &E::Dispose)
      .Property("releaseTime", &E::releaseTime)
      .Field("moveSpeed", &E::moveSpeed)
      .Method("ToString", &E::ToString)
      .Method("OnDrawGizmos", &E::OnDrawGizmos)
      .Method("GetMemory", [](const E&, const LuaValue&) { return E::GetMemory(); })
      // Skin
      .Property("skinNode", [](const E& entity) { return entity.skinNode; })
      .Property("mainAvatar", [](const E& entity) { return entity.mainAvatar; })
      .Property("sparedAvatar", [](const E& entity) { return entity.sparedAvatar; })
      .Property("simpleShadow", [](const E& entity) { return entity.simpleShadow; })
      .Property("skinCapsuleCollider", [](const E& entity) { return entity.skinCapsuleCollider; })
      .Property("skinInitialized", &E::skinInitialized)
      .Property("skinInitFrameCount", [](const E& entity) { return entity.skinInitFrameCount; })
      .Field("skinLeaveClearTime", &E::skinLeaveClearTime)
      .Field("skinLeaveTime", &E::skinLeaveTime)
      .Field("onCreateEventCall", &E::onCreateEventCall)
      .Field("onPartChangeEventCall", &E::onPartChangeEventCall)
      .Field("shadowCullingDistance", &E::shadowCullingDistance)
      .Property("shadowScale", &E::shadowScale, &E::set_shadowScale)
      .Property("shadowVisible", &E::shadowVisible, &E::set_shadowVisible)
      .Property("avatarSkinQualityLevel", &E::avatarSkinQualityLevel, &E::set_avatarSkinQualityLevel)
      .Property("avatarMaterialQualityIndex", &E::avatarMaterialQualityIndex,
                &E::set_avatarMaterialQualityIndex)
      .Property("avatarEffectQualityIndex", &E::avatarEffectQualityIndex, &E::set_avatarEffectQualityIndex)
      .Property("avatarEffectQualityCullingIndex", &E::avatarEffectQualityCullingIndex,
                &E::set_avatarEffectQualityCullingIndex)
      .Property("avatarEffectQualityCullingQuailty", &E::avatarEffectQualityCullingQuailty,
                &E::set_avatarEffectQualityCullingQuailty)
      .Property("avatarShadowQualityIndex", &E::avatarShadowQualityIndex, &E::set_avatarShadowQualityIndex)
      .Property("avatarCullingIndex", &E::avatarCullingIndex, &E::set_avatarCullingIndex)
      .Property("avatarAnimatorCullingIndex", &E::avatarAnimatorCullingIndex,
                &E::set_avatarAnimatorCullingIndex)
      .Property("avatarSpringBoneQualityIndex", &E::avatarSpringBoneQualityIndex,
                &E::set_avatarSpringBoneQualityIndex)
      .Method("Skin_CreateAvatar", &E::Skin_CreateAvatar)
      .Method("Skin_Clear", &E::Skin_Clear)
      .Method("Skin_SetAvatarPart", &E::Skin_SetAvatarPart)
      .Method("Skin_UpdateAvatarPart_ParentConstraint", &E::Skin_UpdateAvatarPart_ParentConstraint)
      .Method("Skin_SetAvatarPartScale", &E::Skin_SetAvatarPartScale)
      .Method("Skin_SetAvatarPartPosition", &E::Skin_SetAvatarPartPosition)
      .Method("Skin_SetAvatarPartVisible", &E::Skin_SetAvatarPartVisible)
      .Method("Skin_SetAvatarSkinCapsuleCollider", &E::Skin_SetAvatarSkinCapsuleCollider)
      .Method("Skin_SetAvatarSkinCapsuleCollider2", &E::Skin_SetAvatarSkinCapsuleCollider2)
      .Method("Skin_SetBodyColors", &E::Skin_SetBodyColors)
      .Method("Skin_SetHairColor", &E::Skin_SetHairColor)
      .Method("Skin_SetGrayColor", &E::Skin_SetGrayColor)
      .Method("Skin_SetHitColor", &E::Skin_SetHitColor)
      .Method("Skin_SetPlanShadowDir", &E::Skin_SetPlanShadowDir)
      .Method("Skin_SetFade", &E::Skin_SetFade)
      .Method("Skin_SetRenderModel", &E::Skin_SetRenderModel)
      .Method("Skin_SetDissolve", &E::Skin_SetDissolve)
      .Method("Skin_SetBaseColorAlpha", &E::Skin_SetBaseColorAlpha)
      .Method("Skin_SetSoulOut", &E::Skin_SetSoulOut)
      .Method("Skin_SetPerifaction", &E::Skin_SetPerifaction)
      .Method("Skin_SetFrozen", &E::Skin_SetFrozen)
      .Method("Skin_SetFrozen2", &E::Skin_SetFrozen2)
      .Method("Skin_SetParalysis", &E::Skin_SetParalysis)
      .Method("Skin_SetInvisible", &E::Skin_SetInvisible)
      .Method("Skin_SetLightCamerDir", &E::Skin_SetLightCamerDir)
      .Method("Skin_SetAVatarBoneEffectVisible", &E::Skin_SetAVatarBoneEffectVisible)
      .Method("SetAvatarMaterialByIndexs", &E::SetAvatarMaterialByIndexs)
      .Method("Skin_UpdateAvatarQuality", &E::Skin_UpdateAvatarQuality)
      .Method("Skin_UpdateAvatarCulling", &E::Skin_UpdateAvatarCulling)
      // Animation
      .Property("mainAvatarAnimators", &E::mainAvatarAnimators)
      .Property("runAnimationSpeed", &E::runAnimationSpeed, &E::set_runAnimationSpeed)
      .Property("animationSpeed", &E::animationSpeed, &E::set_animationSpeed)
      .Property("crossBool", [](const E& entity) { return entity.crossBool; })
      .Property("standBlendTreeIdx", [](const E& entity) { return entity.standBlendTreeIdx; })
      .Property("runBlendTreeIdx", [](const E& entity) { return entity.runBlendTreeIdx; })
      .Method("Anim_GetAnimationController",
              [](const E& entity, int partType) {
                // A member pointer would hand the result over unchanged. The lambda passes it
                // through NullWhenEmpty first, so that a caller tests for null, as it does for
                // hotRadius below, and needs no second test for emptiness.
                return NullWhenEmpty(entity.Anim_GetAnimationController(partType));
              })
      .Method("Anim_GetAnimator", &E::Anim_GetAnimator, Defaults(true))
      .Method("Anim_GetInteger", &E::Anim_GetInteger)
      .Method("Anim_PlayAnim", &E::Anim_PlayAnim)
      .Method("Anim_PlayQueue", &E::Anim_PlayQueue)
      .Method("Anim_PlayRun", &E::Anim_PlayRun)
      .Method("Anim_PlayRunAdd", &E::Anim_PlayRunAdd)
      .Method("Anim_PlayStand", &E::Anim_PlayStand)
      .Method("Anim_PlayWalk", &E::Anim_PlayWalk)
      .Method("Anim_SetAnimationController", &E::Anim_SetAnimationController)
      .Method("Anim_SetAnimationControllerEx", &E::Anim_SetAnimationControllerEx)
      .Method("Anim_SetBool", &E::Anim_SetBool)
      .Method("Anim_SetFloat", &E::Anim_SetFloat)
      .Method("Anim_SetInteger", &E::Anim_SetInteger)
      .Method("Anim_SetSpeed", &E::Anim_SetSpeed)
      .Method("Anim_SetTrigger", &E::Anim_SetTrigger)
      .Method("Anim_SetTriggerInteger", &E::Anim_SetTriggerInteger)
      .Method("Anim_SetUpdateMode", &E::Anim_SetUpdateMode)
      .Method("Anim_StandRunBlendIndex", &E::Anim_StandRunBlendIndex)
      // Motions
      .Property("tweener", [](const E& entity) { return entity.tweener; })
      .Property("isMotioning", [](const E& entity) { return entity.isMotioning; })
      .Property("isRotateAround", &E::isRotateAround, &E::SetIsRotateAround)
      .Property("Motion_isGround", [](const E& entity) { return entity.Motion_isGround; })
      .Property("curveMotion", &E::curveMotion)
      .Field("rotateTrans", &E::rotateTrans)
      .Method("Motion_TweenPosition", &E::Motion_TweenPosition, Defaults(Callback<void()>(), 1.0f))
      .Method("Motion_TweenJump", &E::Motion_TweenJump, Defaults(Callback<void()>()))
      .Method("Motion_CurvePosition", &E::Motion_CurvePosition)
      .Method("Motion_RotateAround", &E::Motion_RotateAround)
      .Method("SetIsRotateAround", &E::SetIsRotateAround)
      .Method("GetRotateTrans", &E::GetRotateTrans)
      .Method("StopAllMotion", &E::StopAllMotion)
      .Method("Tween_FaceToTarget", Taking<Vector3, float, bool>(&E::Tween_FaceToTarget))
      .Method("Tween_FaceToTarget", Taking<Handle<Transform>, float, bool>(&E::Tween_FaceToTarget))
      .Method("Tween_FaceToTargetPoint", &E::Tween_FaceToTargetPoint)
      .Method("Tween_FaceToEntity", &E::Tween_FaceToEntity)
      .Method("Tween_SetAngle", &E::Tween_SetAngle)
      .Method("Tween_SetScale", &E::Tween_SetScale, Defaults(Callback<void()>()))
      // Part utilities
      .Method("Utility_GetPartByType", &E::Utility_GetPartByType)
      .Method("Utility_GetBoneByPart", &E::Utility_GetBoneByPart)
      .Method("Utility_GetBoneByPartEx", &E::Utility_GetBoneByPartEx)
      .Method("Utility_IsPartExist", &E::Utility_IsPartExist)
      .Method("Utility_IsPartVisible", &E::Utility_IsPartVisible)
      .Method("Utility_TryGetPartComponent", &E::Utility_TryGetPartComponent)
      .Method("Utility_GetSkinRadiusByPart", &E::Utility_GetSkinRadiusByPart)
      .Method("Utility_GetAvatarTypeByPartType", &E::Utility_GetAvatarTypeByPartType)
      .Method("Utility_SetAvatarTypeByPartType", &E::Utility_SetAvatarTypeByPartType)
      .Method("Utility_Distance", &E::Utility_Distance)
      .Method("Utility_SetPartColliderEnalbed", &E::Utility_SetPartColliderEnalbed)
      .Method("Utility_SyncColliderByPart", &E::Utility_SyncColliderByPart)
      .Method("Utility_SyncHotRadiusByPart", &E::Utility_SyncHotRadiusByPart)
      .Method("Utility_DestoryPartComponent", &E::Utility_DestoryPartComponent)
      .Method("Utility_SetPartMaterial", &E::Utility_SetPartMaterial)
      .Method("Utility_SetPartShadow", &E::Utility_SetPartShadow)
      .Method("Utility_SetLayerByPartType", &E::Utility_SetLayerByPartType)
      .Method("Utility_AddShadowCaster", &E::Utility_AddShadowCaster)
      // Head look, hot radius, zones
      .Property("isUseHeadLook", &E::isUseHeadLook, &E::set_isUseHeadLook)
      .Field("headLookCompelte", &E::headLookCompelte)
      .Property("hotRadius",
                [](const E& entity) -> std::optional<std::vector<float>> {
                  // An empty list is reported as no value at all, so callers check for null and
                  // not for a length of zero. The return type is spelled out because the two
                  // returns differ in type and could not be deduced. The optional holds its own
                  // vector, so changing the result does not change the entity; HotRadius_SetRadius
                  // is there for that. A list such as {0, 0} is not empty and is handed over as it
                  // stands.
                  if (entity.hotRadius().empty()) return std::nullopt;
                  return entity.hotRadius();
                })
      .Field("hotRadiusMode", &E::hotRadiusMode)
      .Field("autoSyncBodyHotRadius", &E::autoSyncBodyHotRadius)
      .Method("HotRadius_SetRadius", &E::HotRadius_SetRadius)
      .Method("HotRadius_SetMode", &E::HotRadius_SetMode)
      .Method("Zone_SetAreaActived", &E::Zone_SetAreaActived)
      .Method("Zone_IsContainsType", &E::Zone_IsContainsType)
      .Method("Zone_IsContainsName", &E::Zone_IsContainsName)
      .Method("Zone_OnZoneArea", &E::Zone_OnZoneArea)
      .Method("Zone_Release", &E::Zone_Release)
      // What the motions share with movement
      .Property("moveing", &E::moveing)
      .Property("rotactionSpeed", &E::rotactionSpeed, &E::set_rotactionSpeed)
      .Property("moveCharacterController", &E::moveCharacterController)
      .Field("joystickEnabled", &E::joystickEnabled)
      .Field("onJoystickEvent", &E::onJoystickEvent);

  using H = GMEntityHotRadiusComponet;
  using Group = H::HotRadiusGroup;
  // Registered under the component's name, as AnimatorMap is under the entity's, so that the
  // outside name shows which class owns the type. The group and the component follow, each below
  // the types it is built from.
  DescribeDictionaryExt<H::Groups>(registry, "BigWorld.GMEntityHotRadiusComponet.Groups");
  // GMEntity's step handles the mode c_GuajiScene itself and passes every other value of
  // hotRadiusMode to the component's TestEntity. A mode added here therefore reaches TestEntity
  // without a change to the step, and has to be told apart there.
  registry.Enum<H::SceneHotRadiusMode>("BigWorld.GMEntityHotRadiusComponet.SceneHotRadiusMode")
      .Value("GuajiScene", H::SceneHotRadiusMode::GuajiScene)
      .Value("CircleScene", H::SceneHotRadiusMode::CircleScene);
  // The result of a hot-radius check, as others see it: whether the group changed, and which ids
  // entered and left. All three fields are bound ReadOnly because the component produces them; a
  // listener reads them and keeps its own notes elsewhere.
  registry.Class<Group>("BigWorld.GMEntityHotRadiusComponet.HotRadiusGroup")
      .Field("isChange", &Group::isChange, ReadOnly)
      .Field("enterIds", &Group::enterIds, ReadOnly)
      .Field("leaveIds", &Group::leaveIds, ReadOnly);
  // Component is named as the base, which places this class in the engine's component hierarchy.
  // Of the fields, onHotChange is the one left writable, since the listener comes from outside,
  // while the pause lock, the change flag and the two circle vectors are bound ReadOnly. groupMap
  // has a getter and no setter, so the map cannot be swapped for another through the registry.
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
  // All three fields are writable, so whoever sets up the behaviour can give it its id and its two
  // collision callbacks. GMEntity::Release destroys the entity's behaviour and clears its handle,
  // so callbacks set here do not carry over when a released entity is used again. The id's outside
  // name is enityId, spelled as in C++.
  registry.Class<B, Component>("BigWorld.GMEntityBehaviour")
      .Field("enityId", &B::enityId)
      .Field("onControllerColliderHit", &B::onControllerColliderHit)
      .Field("onControllerColliderTriggerEnter", &B::onControllerColliderTriggerEnter);
}

}  // namespace waystone
