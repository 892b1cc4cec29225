/*
 * Resolves a numeric part type to a part of the entity's avatar and reads or changes what hangs on
 * it: bones, colliders, components, layers and shadow casters. Part lookups run through PartOf,
 * and the small helpers above it turn a missing part, object or capsule into an empty result that
 * callers test once. Head look keeps a handle to a component on a part, which is set up, aimed,
 * and later released without being destroyed. Hot radii live in an array that stays empty until
 * the first radius is set, and each change to it is followed by WriteRecord.
 */
#include "avatar/head_look/xavatar_head_look.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_part.h"
#include "core/logging/call_logged.h"
#include "core/logging/xlogger.h"
#include "engine/objects/destruction.h"
#include "engine/objects/layers.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/reflect/registry.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "scene/shadows/plane_shadow_caster.h"
#include "world/entity/gm_entity.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

/// The look of a character's head towards the local player.
constexpr float c_HeadLookAngleRange = -40;
constexpr float c_HeadLookDistanceRange = 10;
constexpr Vector3 c_HeadLookOffset{0, 2, 0};

// A part without a transform is treated like no part at all, so one null test covers both cases
// for callers.
SceneObject* ObjectOf(const GMEntity::Part& part) {
  return part && part->transform() ? &part->transform()->sceneObject() : nullptr;
}

// Looks the capsule up without adding one. A non-empty result also proves that the part has a
// transform, which is what lets callers use ScaleOf afterwards without another test.
Handle<CapsuleCollider> CapsuleOf(const GMEntity::Part& part) {
  SceneObject* object = ObjectOf(part);
  return object ? Handle<CapsuleCollider>(object->GetComponent<CapsuleCollider>())
                : Handle<CapsuleCollider>();
}

/// The y of the part object's local scale, which sizes what is taken from its collider.
float ScaleOf(const GMEntity::Part& part) { return part->transform()->localScale().y; }

/// Anywhere in the skeleton.
Handle<Transform> BoneOf(XAvatarPart& part, const std::string& name) {
  // GetBoneOther is asked only when GetBone finds nothing, so a name known to both resolves to the
  // GetBone result.
  const Handle<Transform> bone = part.GetBone(name);
  return bone ? bone : part.GetBoneOther(name);
}

}  // namespace

// With bodyForMinusOne set, a partType of -1 means the body part; without it, -1 is passed to
// GetPart unchanged. A missing avatar gives a null part.
GMEntity::Part GMEntity::PartOf(int partType, bool isMainAvatar, bool bodyForMinusOne) const {
  const XAvatar* avatar = AvatarOf(isMainAvatar);
  if (!avatar) return nullptr;
  return avatar->GetPart(bodyForMinusOne && partType == -1 ? XAvatar::bodyType : partType);
}

// --- Lookup ---

GMEntity::Part GMEntity::Utility_GetPartByType(int partType, bool isMainAvatar) const {
  return PartOf(partType, isMainAvatar);
}

// Asks GetBoneOther alone, unlike BoneOf above, which tries GetBone first.
Handle<Transform> GMEntity::Utility_GetBoneByPart(int partType, const std::string& boneName,
                                                  bool isMainAvatar) const {
  const Part part = PartOf(partType, isMainAvatar);
  return part && part->transform() ? part->GetBoneOther(boneName) : Handle<Transform>();
}

Handle<Transform> GMEntity::Utility_GetBoneByPartEx(int partType, const std::string& boneName,
                                                    const std::optional<std::string>& fallBackBoneName,
                                                    bool isMainAvatar) const {
  const Handle<Transform> bone = Utility_GetBoneByPart(partType, boneName, isMainAvatar);
  // An absent or empty fallback name returns the empty handle of the first search instead of
  // searching again.
  if (bone || !fallBackBoneName || fallBackBoneName->empty()) return bone;
  return Utility_GetBoneByPart(partType, *fallBackBoneName, isMainAvatar);
}

bool GMEntity::Utility_IsPartExist(int partType, bool isMainAvatar) const {
  return ObjectOf(PartOf(partType, isMainAvatar)) != nullptr;
}

// The visible flag is not enough by itself: a part whose transform is missing counts as not
// visible.
bool GMEntity::Utility_IsPartVisible(int partType, bool isMainAvatar) const {
  const Part part = PartOf(partType, isMainAvatar);
  return part && part->visible && part->transform();
}

// Can change the object it queries, because a component that is not there yet is added. The result
// is empty when the part has no object.
Handle<Component> GMEntity::Utility_TryGetPartComponent(int partType, const ClassInfo& type,
                                                        bool isMainAvatar) const {
  SceneObject* object = ObjectOf(PartOf(partType, isMainAvatar));
  return object ? Handle<Component>(&object->GetOrAddComponent(type)) : Handle<Component>();
}

// The collider radius is multiplied by the part's own y scale: radius 0.5 at scale 2 gives 1.
// Without a capsule the result is 0.
float GMEntity::Utility_GetSkinRadiusByPart(int partType, bool isMainAvatar) const {
  const Part part = PartOf(partType, isMainAvatar);
  const Handle<CapsuleCollider> capsule = CapsuleOf(part);
  return capsule ? capsule->radius() * ScaleOf(part) : 0;
}

// The type belongs to the whole avatar; the part only decides whether the question may be asked. A
// missing part throws here, while the setter below returns quietly.
int GMEntity::Utility_GetAvatarTypeByPartType(int partType, bool isMainAvatar) const {
  const Part part = PartOf(partType, isMainAvatar);
  if (!part) throw Error(Format("GMEntity.Utility_GetAvatarTypeByPartType: no part of type {0}", partType));
  return static_cast<int>(AvatarOf(isMainAvatar)->avatarType);
}

// The part is tested before the value, so a bad avatarType for a missing part is ignored rather
// than thrown. Only 0 and 1 may reach the cast, and the new type applies to the whole avatar.
void GMEntity::Utility_SetAvatarTypeByPartType(int partType, int avatarType, bool isMainAvatar) {
  if (!PartOf(partType, isMainAvatar)) return;
  if (avatarType != 0 && avatarType != 1) throw Error(Format("GMEntity: no avatar type {0}", avatarType));
  AvatarOf(isMainAvatar)->avatarType = static_cast<XAvatar::AvatarType>(avatarType);
}

// An unknown entity or a missing transform also gives 0, so callers cannot tell that from two
// entities in the same place.
float GMEntity::Utility_Distance(int entityId) const {
  const auto other = GMEntityRegistry::GetEntity(entityId);
  if (!other || !other->transform() || !m_transform) return 0;
  return Distance(m_transform->position(), other->transform()->position());
}

// --- Changes ---

void GMEntity::Utility_SetPartColliderEnalbed(int partType, bool enabled, bool isMainAvatar) {
  SceneObject* object = ObjectOf(PartOf(partType, isMainAvatar, false));
  if (!object) return;
  if (const auto collider = object->GetComponent<Collider>()) collider->set_enabled(enabled);
}

// Copies the capsule's size to the move controller, scaled by the part's y scale: at scale 1.5,
// radius 0.4 and height 2 become 0.6 and 3. Both components are looked up before the first write,
// so the controller is not left half updated.
void GMEntity::Utility_SyncColliderByPart(int partType, bool isMainAvatar) {
  const Part part = PartOf(partType, isMainAvatar, false);
  const Handle<CapsuleCollider> capsule = CapsuleOf(part);
  if (!capsule) return;
  const float k = ScaleOf(part);
  const Handle<CharacterController> controller = moveCharacterController();
  if (!controller) return;
  controller->set_center(capsule->center() * k);
  controller->set_radius(k * capsule->radius());
  controller->set_height(k * capsule->height());
}

void GMEntity::Utility_SyncHotRadiusByPart(int partType, int hotIdx, bool isMainAvatar) {
  const Part part = PartOf(partType, isMainAvatar, false);
  // The skin capsule may stand in for a missing part capsule, so finding a capsule no longer
  // proves that the part has a transform, which ScaleOf needs.
  if (!ObjectOf(part)) return;
  Handle<CapsuleCollider> capsule = CapsuleOf(part);
  if (!capsule) capsule = skinCapsuleCollider;
  if (!capsule) return;
  // Stores a scaled diameter: capsule radius 0.5 at part scale 1.2 gives 1.2. The part's scale is
  // used even when the capsule is skinCapsuleCollider.
  HotRadius_SetRadius(hotIdx, ScaleOf(part) * 2 * capsule->radius());
}

void GMEntity::Utility_DestoryPartComponent(int partType, const std::string& component, bool isMainAvatar) {
  SceneObject* object = ObjectOf(PartOf(partType, isMainAvatar));
  const ClassInfo* type = Registry::Instance().Find(component);
  if (!object || !type) return;
  if (const Handle<Component> found = object->GetComponent(*type)) Destroy(found);
}

void GMEntity::Utility_SetPartMaterial(int partType, const std::string& materialName, bool isMainAvatar) {
  if (const Part part = PartOf(partType, isMainAvatar)) part->SetMaterial(materialName);
}

void GMEntity::Utility_SetPartShadow(int partType, bool hide, bool isMainAvatar) {
  const Part part = PartOf(partType, isMainAvatar);
  if (mainAvatar && part) mainAvatar->SetPartShadowVisible(part, hide);
}

// The part type is ignored: every part of the avatar that has a skinned mesh renderer gets the
// layer. An unknown layer name throws before the first object is changed.
void GMEntity::Utility_SetLayerByPartType(int /*partType*/, const std::string& layer, bool isMainAvatar) {
  const XAvatar* avatar = AvatarOf(isMainAvatar);
  if (!avatar || !avatar->avatarParts()) return;
  const int number = Layers::NameToLayer(layer);
  if (number < 0) throw Error(Format("GMEntity.Utility_SetLayerByPartType: no layer named \"{0}\"", layer));
  for (const auto& [type, part] : *avatar->avatarParts()) {
    if (const auto renderer = part->skinnedMeshRenderer()) renderer->sceneObject().set_layer(number);
  }
}

// Can be repeated without effect: adding skips renderers that already have a caster, and removing
// skips those without one.
void GMEntity::Utility_AddShadowCaster(bool isAdd, bool isMainAvatar) {
  const XAvatar* avatar = AvatarOf(isMainAvatar);
  if (!avatar || !avatar->avatarParts()) return;
  for (const auto& [type, part] : *avatar->avatarParts()) {
    const auto renderer = part->skinnedMeshRenderer();
    if (!renderer) continue;
    SceneObject& object = renderer->sceneObject();
    const auto caster = object.GetComponent<PlaneShadowCaster>();
    if (isAdd && !caster) object.AddComponent<PlaneShadowCaster>();
    if (!isAdd && caster) Destroy(Handle<PlaneShadowCaster>(caster));
  }
}

// --- Head look ---

void GMEntity::set_isUseHeadLook(bool value) {
  m_IsUseHeadLook = value;
  if (headLookCompelte) headLookCompelte->set_enabled(value);
}

// Creates and configures the component on the first call for a part object. Later calls find it
// there, and only enable it and aim it again.
void GMEntity::HeadLook_InitController(const Part& part) {
  if (!m_IsUseHeadLook) return;
  SceneObject* object = ObjectOf(part);
  if (!object) return;
  headLookCompelte = object->GetComponent<XAvatarHeadLook>();
  if (!headLookCompelte) {
    // Bones are always transforms here, so there is no hierarchy to bring back first.
    headLookCompelte = &object->AddComponent<XAvatarHeadLook>();
    headLookCompelte->angleRange = c_HeadLookAngleRange;
    headLookCompelte->distanceRange = c_HeadLookDistanceRange;
    headLookCompelte->offset = c_HeadLookOffset;
    const Handle<Transform> neck = BoneOf(*part, "Bip001 Neck");
    const Handle<Transform> head = BoneOf(*part, "Bip001 Head");
    if (!neck || !head) {
      // Without both bones no segment can be built, so this call ends with the component disabled
      // and no target chosen.
      headLookCompelte->set_enabled(false);
      return;
    }
    const Transform& root = *part->transform();
    // Takes a local point one world unit in front of the root, then replaces its y with the head's
    // world height above the root: head at 11.6 and root at 10 give 1.6.
    Vector3 defaultPos = root.InverseTransformPoint(root.position() + root.forward());
    defaultPos.y = head->position().y - root.position().y;
    headLookCompelte->defaultPos = defaultPos;
    BendingSegment segment;
    segment.firstTransform = neck;
    segment.lastTransform = head;
    segment.bendingMultiplier = 1;
    segment.maxAngleDifference = 40;
    segment.maxBendingAngle = 80;
    segment.maxVerticalAngle = 30;
    segment.responsiveness = 4;
    headLookCompelte->segments = {segment};
  }
  headLookCompelte->set_enabled(true);
  const auto& local = GMEntityRegistry::localEntity();
  // With no local entity the component stays enabled and keeps whatever target it had.
  if (!local || !local->transform()) return;
  const Handle<Transform> talk = local->Utility_GetBoneByPart(XAvatar::bodyType, "talk_ui", true);
  headLookCompelte->lookTarget = talk ? talk : local->transform();
}

// Drops the handle but leaves the component on its object, where HeadLook_InitController can find
// it again.
void GMEntity::HeadLook_Clear() {
  if (!headLookCompelte) return;
  headLookCompelte->lookTarget = {};
  headLookCompelte->set_enabled(false);
  headLookCompelte = {};
}

// The flag is cleared as well, so HeadLook_InitController does nothing until head look is switched
// on again.
void GMEntity::HeadLook_Release() {
  set_isUseHeadLook(false);
  HeadLook_Clear();
}

// --- Hot radius ---

void GMEntity::HotRadius_SetRadius(int idx, float radius) {
  // An empty array means that no radius is set yet, so the size test is waived and the first valid
  // index fills the array with zeros. With a hotRadiusMaxCount of 3, a first call for index 1
  // leaves 0, radius, 0.
  const bool inArray = m_hotRadius.empty() || idx < static_cast<int>(m_hotRadius.size());
  if (idx < 0 || idx >= hotRadiusMaxCount || !inArray) {
    XLogger::ERROR_Format("GMEntity_HotRadius.HotRadius_SetRadius idx: {0}  hotRadiusMaxCount: {1} ", idx,
                          hotRadiusMaxCount);
    return;
  }
  if (m_hotRadius.empty()) m_hotRadius.assign(hotRadiusMaxCount, 0);
  m_hotRadius[idx] = radius;
  WriteRecord();
}

// Slot 0 of the hot radii holds the body's radius, taken from the main avatar.
void GMEntity::HotRadius_InitBodyRadius() {
  if (autoSyncBodyHotRadius) Utility_SyncHotRadiusByPart(XAvatar::bodyType, 0, true);
}

void GMEntity::HotRadius_Dispose() {
  m_hotRadius.clear();
  hotRadiusMode = c_GuajiScene;
  WriteRecord();
}

// --- Zones ---

void GMEntity::Zone_OnZoneArea(bool enter, const std::string& name, int type) {
  if (onZoneAreaEvent)
    CallLogged("GMEntity.onZoneAreaEvent {0}", [&] { onZoneAreaEvent(m_entityId, enter, name, type); });
}

}  // namespace waystone
