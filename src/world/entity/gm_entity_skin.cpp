/*
 * Builds an entity's avatar under a skins node and keeps its collider, visibility, material
 * effects and quality in step with the entity. Skin_CreateAvatar comes first: until there is a
 * main avatar, the calls that address it do nothing beyond storing values. The avatar reports
 * parts as they complete or are uninstalled, and those reports set up or clear what depends on the
 * part before listeners are told. Quality setters store ids that are looked up when applied,
 * together with cullingLod and visibleTag. Skin_Release empties the avatars but keeps them, while
 * Skin_Dispose lets go of the handles.
 */
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_body_part.h"
#include "avatar/parts/xavatar_part.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/call_logged.h"
#include "core/utility/xutility.h"
#include "engine/animation/animator.h"
#include "engine/objects/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "scene/quality/quality_manager.h"
#include "world/entity/gm_entity.h"

namespace waystone {
namespace {

/// Hidden skins wait here, below any world.
constexpr Vector3 c_SkinParking{0, -99999, 0};
/// The controller's centre height that a body collider centred at 1 would give; it sits the capsule
/// on the ground.
constexpr float c_PlayerCenterY = 1.08f;
constexpr float c_PlayerSlopeLimit = 50;

// Callers read -1 as no setting: skin and material then fall back to Normal, while effects and
// avatar culling keep what they have.
int Quality(int id) { return GlobalQualitySetting::GetQuality(id); }

/// Whether the band crossed `limit` going from `previous` to `lod`, either way.
bool Crossed(int limit, int previous, int lod) {
  // The limit itself belongs to the near side. With a limit of 2, going from 1 to 2 is no
  // crossing, while 2 to 3 and 3 to 2 both are. This matches the <= tests on cullingLod in the
  // shadow and animator updates.
  return (limit >= previous && limit < lod) || (limit < previous && limit >= lod);
}

}  // namespace

// Null when that avatar doesn't exist, so callers check before use.
XAvatar* GMEntity::AvatarOf(bool isMain) const { return isMain ? mainAvatar.Get() : sparedAvatar.Get(); }

// --- Creation and visibility ---

void GMEntity::Skin_CreateAvatar(bool isMain) {
  if (!m_transform) return;
  // Set before Skin_SetVisible runs below, which would otherwise overwrite skinInitFrameCount, and
  // which starts the leave timer only for an initialized skin.
  m_skinInitialized = true;
  if (!skinNode) skinNode = &SceneObject::Create("skins", m_transform).transform();
  SceneObject& root = *m_sceneObject;
  Skin_TakeCollider(root);
  if (!root.activeSelf()) root.SetActive(true);
  // Only the main avatar is made here. A call for the other one still prepares the node, collider,
  // visibility and layer.
  if (isMain && !mainAvatar) {
    SceneObject& avatarObject = SceneObject::Create("MainAvatar", skinNode);
    mainAvatar = &avatarObject.AddComponent<XAvatar>();
    BindMainAvatar();
  }
  // The entity may have been hidden before it had a node to move, so the present state is applied
  // to the new one.
  Skin_SetVisible(visibleTag == 0);
  if (root.layer() != GMEntityLayer()) EngineExtension::SetLayer(*m_transform, GMEntityLayer(), true);
  // Raised on every call that gets this far, including those that find the avatar already made.
  if (onCreateEvent) CallLogged("GMEntity.onCreateEvent {0}", [&] { onCreateEvent(m_entityId); });
}

void GMEntity::Skin_TakeCollider(SceneObject& root) {
  // The collider follows the type the entity has now: a pooled one may come back as another.
  if (IsPlayer()) {
    // A player collides through its character controller, so a capsule left from an earlier type
    // is switched off and forgotten. Forgetting it also makes the other branch fetch and enable it
    // again if the entity later stops being a player.
    if (skinCapsuleCollider) skinCapsuleCollider->set_enabled(false);
    skinCapsuleCollider = {};
    m_Move_CharacterController = &root.GetOrAddComponent<CharacterController>();
    m_Move_CharacterController->set_enabled(true);
  } else if (!skinCapsuleCollider) {
    skinCapsuleCollider = &root.GetOrAddComponent<CapsuleCollider>();
    // The reverse change: a controller from a time as a player is disabled but its handle is kept.
    if (m_Move_CharacterController) m_Move_CharacterController->set_enabled(false);
    skinCapsuleCollider->set_enabled(true);
  }
  WriteRecord();
}

void GMEntity::BindMainAvatar() {
  // Bound to the avatar, so they end with it; the entity is held weakly and may be gone first.
  const std::weak_ptr<GMEntity> self = weak_from_this();
  // Both reports go to the entity's handlers only while it is alive; a part finishing after that
  // is ignored.
  mainAvatar->onPartComplete = {mainAvatar.Get(), [self](const Part& part) {
                                  if (const auto entity = self.lock())
                                    entity->Skin_OnMainAvatarPartComplete(part);
                                }};
  mainAvatar->onPartUninstall = {mainAvatar.Get(), [self](const Part& part) {
                                   if (const auto entity = self.lock())
                                     entity->Skin_OnMainAvatarPartUninstall(part);
                                 }};
}

void GMEntity::Skin_SetVisible(bool visible) {
  // Frame 0 counts as frame 1: the manager queues only positive frame numbers.
  if (!m_skinInitialized) skinInitFrameCount = visible ? std::max(1, Time::frameCount()) : 0;
  // Before creation only the frame number above is recorded, and Skin_CreateAvatar applies the
  // visibility later.
  if (!skinNode) return;
  if (visible) {
    skinNode->set_localPosition(Vector3::zero);
  } else {
    // Parking uses the world position, so the skin goes below the world wherever the entity
    // stands; showing it again needs only a zero local position.
    skinNode->set_position(c_SkinParking);
  }
  if (m_mainAvatarAnimators) {
    const auto mode =
        visible ? AnimatorCullingMode::AlwaysAnimate : AnimatorCullingMode::CullUpdateTransforms;
    for (const auto& [type, animator] : *m_mainAvatarAnimators) {
      if (animator) animator->cullingMode = mode;
    }
  }
  if (mainAvatar) mainAvatar->set_enabled(visible);
  if (sparedAvatar) sparedAvatar->set_enabled(visible);
  // Hiding starts the countdown that Skin_ClearLeftSkin measures, and showing resets it to 0. A
  // skinLeaveClearTime of 0 or less turns the countdown off.
  if (skinLeaveClearTime > 0 && m_skinInitialized) skinLeaveTime = visible ? 0 : Time::time();
  // The shadow update reads visibleTag and not the argument, so the tag has to be up to date
  // before this method is called.
  Skin_UpdateShadowQuality();
}

void GMEntity::Skin_ClearLeftSkin() {
  // With a clear time of 30, a skin hidden at 100 is cleared from 130 on. A leave time of 0 marks
  // a shown skin and isn't tested here, so the caller has to rule it out.
  if (Time::time() - skinLeaveTime < skinLeaveClearTime) return;
  skinLeaveTime = 0;
  if (mainAvatar) mainAvatar->FakeClear();
  if (sparedAvatar) sparedAvatar->FakeClear();
}

// The avatars are emptied but their objects and handles stay, so a later Skin_CreateAvatar finds
// mainAvatar and doesn't build another.
void GMEntity::Skin_Release() {
  skinLeaveClearTime = 0;
  skinLeaveTime = 0;
  m_skinInitialized = false;
  skinInitFrameCount = 0;
  onCreateEventCall = false;
  onPartChangeEventCall = false;
  Skin_Quality_Release();
  if (mainAvatar) mainAvatar->Clear();
  if (sparedAvatar) sparedAvatar->Clear();
}

// Writes the fields directly and not through the setters, so no quality update runs on avatars
// that are about to be cleared.
void GMEntity::Skin_Quality_Release() {
  m_ShadowVisible = true;
  shadowCullingDistance = 1;
  m_AvatarSkinQualityIndex = -1;
  m_AvatarMaterialQualityIndex = -1;
  m_AvatarEffectQualityIndex = -1;
  m_AvatarEffectQualityCullingIndex = -1;
  m_AvatarShadowQualityIndex = -1;
  m_AvatarCullingIndex = -1;
  m_AvatarSpringBoneQualityIndex = -1;
  m_AvatarEffectQualityCullingQuailty = 2;
}

// Drops the handles without destroying anything; the objects hang under the entity's own scene
// object.
void GMEntity::Skin_Dispose() {
  skinCapsuleCollider = {};
  skinNode = {};
  mainAvatar = {};
  sparedAvatar = {};
  simpleShadow = {};
}

// --- Parts ---

void GMEntity::Skin_SetAvatarPart(uint8_t partType, const std::optional<std::string>& skl,
                                  const std::optional<std::string>& body,
                                  const std::optional<std::string>& face,
                                  const std::optional<std::string>& hair, uint8_t parentType,
                                  const std::optional<std::string>& parentBoneName, bool isMain) {
  // A name that isn't given leaves the part's present value in place, so a call can change the
  // skeleton alone or just the hair.
  XAvatar* avatar = AvatarOf(isMain);
  if (!avatar) return;
  const Part part = avatar->AddPart(partType);
  part->set_parentPartType(parentType);
  if (parentBoneName) part->set_parentBoneName(*parentBoneName);
  if (skl) part->set_assetName(*skl);
  // Body, face and hair belong to the body part alone; for other types they are ignored.
  if (partType != XAvatar::bodyType) return;
  auto* bodyPart = dynamic_cast<XAvatarBodyPart*>(part.get());
  if (!bodyPart) return;
  if (body) bodyPart->set_bodyAssetName(*body);
  if (face) bodyPart->set_faceAssetName(*face);
  if (hair) bodyPart->set_hairAssetName(*hair);
}

void GMEntity::Skin_UpdateAvatarPart_ParentConstraint(uint8_t partType, bool isMain) {
  if (const XAvatar* avatar = AvatarOf(isMain)) {
    if (const Part part = avatar->GetPart(partType)) part->UpdateParentConstraint();
  }
}

// Scaling is uniform: x is the factor and the other two are unused.
void GMEntity::Skin_SetAvatarPartScale(uint8_t partType, float x, float /*y*/, float /*z*/, bool isMain) {
  if (const XAvatar* avatar = AvatarOf(isMain)) {
    if (const Part part = avatar->GetPart(partType)) part->set_scaleFactor(x);
  }
}

void GMEntity::Skin_SetAvatarPartPosition(float x, float y, float z, bool isMain) {
  if (XAvatar* avatar = AvatarOf(isMain)) avatar->transform().set_localPosition({x, y, z});
}

void GMEntity::Skin_SetAvatarPartVisible(int partType, bool visible, bool isMain) {
  if (XAvatar* avatar = AvatarOf(isMain)) avatar->SetPartVisible(partType, visible);
}

// --- Colliders ---

void GMEntity::Skin_SetAvatarSkinCapsuleCollider(float radius, float height) {
  // Applies to a circle hero alone, and turns its capsule into a trigger centred on the root; the
  // second version takes a centre and leaves the trigger flag as it is.
  if (!IsCircleHero() || !skinCapsuleCollider) return;
  skinCapsuleCollider->isTrigger = true;
  skinCapsuleCollider->set_center(Vector3::zero);
  skinCapsuleCollider->set_radius(radius);
  skinCapsuleCollider->set_height(height);
}

void GMEntity::Skin_SetAvatarSkinCapsuleCollider2(float radius, float height, float centerX, float centerY,
                                                  float centerZ) {
  if (!skinCapsuleCollider) return;
  skinCapsuleCollider->set_center({centerX, centerY, centerZ});
  skinCapsuleCollider->set_radius(radius);
  skinCapsuleCollider->set_height(height);
}

// Copies the size of the capsule on the model to the collider on the entity's root, which is the
// one that takes part in collisions.
void GMEntity::Skin_InitCollider(const Part& part) {
  if (!part || !part->transform()) return;
  const auto capsule = part->transform()->sceneObject().GetComponent<CapsuleCollider>();
  if (!capsule) return;
  // The model's capsule serves only as a measure, and left enabled it would collide as well.
  capsule->set_enabled(false);
  // The root collider doesn't get the model's scale, so centre, radius and height are multiplied
  // by it. Only the y scale is read: at 2, a capsule of radius 0.3 and height 1 becomes 0.6 and 2.
  const float k = capsule->transform().localScale().y;
  const Vector3 center = capsule->center() * k;
  if (IsPlayer() || IsCircleHero()) {
    const Handle<CharacterController> controller = moveCharacterController();
    if (!controller) return;
    // The test is exact and applies after scaling: a centre of 0.5 at scale 2 gives 1 and becomes
    // 1.08, while 1 at scale 1.5 gives 1.5 and is kept.
    controller->set_center({center.x, center.y == 1 ? c_PlayerCenterY : center.y, center.z});
    controller->set_radius(k * capsule->radius());
    controller->set_height(k * capsule->height());
    controller->slopeLimit = c_PlayerSlopeLimit;
  } else if (skinCapsuleCollider) {
    skinCapsuleCollider->set_center(center);
    skinCapsuleCollider->set_radius(k * capsule->radius());
    skinCapsuleCollider->set_height(k * capsule->height());
  }
}

// --- Material states ---

void GMEntity::Skin_SetBodyColors(uint32_t color1, uint32_t color2, uint32_t color3) {
  if (!mainAvatar) return;
  // The s_temp_color fields are scratch space that the next colour call overwrites, so nothing may
  // rely on their values later.
  s_temp_color = XUtility::UintToColor(color1);
  s_temp_color2 = XUtility::UintToColor(color2);
  s_temp_color3 = XUtility::UintToColor(color3);
  mainAvatar->Material_SetMulityColors(s_temp_color, s_temp_color2, s_temp_color3);
}

void GMEntity::Skin_SetHairColor(uint32_t color) {
  if (!mainAvatar) return;
  s_temp_color = XUtility::UintToColor(color);
  mainAvatar->Material_SetHairColor(s_temp_color);
}

void GMEntity::Skin_SetGrayColor(uint32_t color, int isOn) {
  if (!mainAvatar) return;
  s_temp_color = XUtility::UintToColor(color);
  // Any non-zero isOn switches the gray on.
  mainAvatar->Material_SetGrayColor(s_temp_color, isOn != 0);
}

void GMEntity::Skin_SetHitColor(uint32_t color, float time) {
  if (!mainAvatar) return;
  s_temp_color = XUtility::UintToColor(color);
  mainAvatar->Material_SetHitRim(s_temp_color, time);
}

void GMEntity::Skin_SetPlanShadowDir(float x, float y, float z) {
  if (mainAvatar) mainAvatar->Material_SetPlanShadowDir(x, y, z);
}

void GMEntity::Skin_SetFade(float value, float time, float delay, int partType, bool removePart) {
  if (mainAvatar) mainAvatar->Material_SetFade(value, time, delay, partType, removePart);
}

void GMEntity::Skin_SetRenderModel(int model) {
  if (mainAvatar) mainAvatar->Material_SetRenderModel(model);
}

void GMEntity::Skin_SetDissolve(float value, float time, float delay, int materialIndex) {
  // The avatar takes the opposite of the caller's value: 0.25 here is passed on as 0.75.
  // Skin_SetSoulOut turns its value round in the same way; the fade does not.
  if (mainAvatar) mainAvatar->Material_SetDissolve(1 - value, time, delay, materialIndex);
}

void GMEntity::Skin_SetBaseColorAlpha(float alpha, int materialIndex, bool isResetMaterial) {
  if (mainAvatar) mainAvatar->Material_SetAlpha(alpha, materialIndex, isResetMaterial);
}

void GMEntity::Skin_SetSoulOut(float value, float time, float delay) {
  if (mainAvatar) mainAvatar->Material_SetSoulOut(1 - value, time, delay);
}

void GMEntity::Skin_SetPerifaction(float value, float time) {
  if (mainAvatar) mainAvatar->Material_SetPerifaction(value, time);
}

void GMEntity::Skin_SetFrozen(float baseHeight, float endHeight, float time, bool sign) {
  if (mainAvatar) mainAvatar->Material_SetFrozen(baseHeight, endHeight, time, sign);
}

void GMEntity::Skin_SetFrozen2(float time, float delay, float globalMask, const std::string& rimColor,
                               float rimPower, float insideMask, float maskLevel) {
  if (mainAvatar)
    mainAvatar->Material_SetFrozen2(time, delay, globalMask, rimColor, rimPower, insideMask, maskLevel);
}

void GMEntity::Skin_SetParalysis(bool sign) {
  if (mainAvatar) mainAvatar->Material_SetParalysis(sign);
}

void GMEntity::Skin_SetInvisible(bool sign) {
  if (mainAvatar) mainAvatar->Material_SetInvisible(sign);
}

void GMEntity::Skin_SetLightCamerDir(bool value) {
  if (mainAvatar) mainAvatar->useLightCameraDir = value;
}

void GMEntity::Skin_SetAVatarBoneEffectVisible(bool value, int partType) {
  if (mainAvatar) mainAvatar->SetPartEffectVisible(partType, value);
}

// --- What the main avatar reports ---

void GMEntity::Skin_OnMainAvatarPartComplete(const Part& part) {
  if (!part) return;
  if (part->partType() == XAvatar::bodyType) {
    // The collider, head look and body radius depend on the body alone, so other parts go straight
    // to their animator.
    Skin_InitCollider(part);
    HeadLook_InitController(part);
    HotRadius_InitBodyRadius();
    Skin_UpdateSpringBoneQuality();
  }
  Anim_InitPartAnimator(part, true);
  // Listeners are told last, so that they find the part's collider and animator already set up.
  Skin_CallPartChangeEvent(true, part->partType(), true);
}

void GMEntity::Skin_OnMainAvatarPartUninstall(const Part& part) {
  if (!part) return;
  // Head look was set up from this body, so it goes before the part's animator does.
  if (part->partType() == XAvatar::bodyType) HeadLook_Clear();
  Anim_UnInitPartAnimator(part, true);
  Skin_CallPartChangeEvent(false, part->partType(), true);
}

void GMEntity::Skin_CallPartChangeEvent(bool isAttach, int type, bool isMainAvatar) {
  if (onPartChangeEvent) {
    // The listener is run through CallLogged under the event's name, as the creation event is.
    CallLogged("GMEntity.onPartChangeEvent {0}",
               [&] { onPartChangeEvent(m_entityId, type, isAttach, isMainAvatar); });
  }
}

// --- Quality ---

namespace {

/// Stores `value`, and runs `update` only when it changed.
void Change(auto& field, auto value, GMEntity& entity, void (GMEntity::*update)()) {
  if (field == value) return;
  // Stored before the update runs, because the update reads the field back from the entity.
  // Without an avatar the value is still kept and the update returns early.
  field = value;
  (entity.*update)();
}

}  // namespace

// Takes a setting's id, which GetQuality turns into a level, and not the level itself, despite the
// name.
void GMEntity::set_avatarSkinQualityLevel(int value) {
  Change(m_AvatarSkinQualityIndex, value, *this, &GMEntity::Skin_UpdateAvatarQuality);
}
void GMEntity::set_avatarMaterialQualityIndex(int value) {
  Change(m_AvatarMaterialQualityIndex, value, *this, &GMEntity::Skin_UpdateAvatarQuality);
}
void GMEntity::set_avatarEffectQualityIndex(int value) {
  Change(m_AvatarEffectQualityIndex, value, *this, &GMEntity::Skin_UpdateAvatarQuality);
}
void GMEntity::set_avatarShadowQualityIndex(int value) {
  Change(m_AvatarShadowQualityIndex, value, *this, &GMEntity::Skin_UpdateAvatarQuality);
}
// The two culling setters for effects touch nothing but the effect level, so they skip the full
// quality update.
void GMEntity::set_avatarEffectQualityCullingIndex(int value) {
  Change(m_AvatarEffectQualityCullingIndex, value, *this, &GMEntity::Skin_UpdateEffectQuality);
}
void GMEntity::set_avatarEffectQualityCullingQuailty(int value) {
  Change(m_AvatarEffectQualityCullingQuailty, value, *this, &GMEntity::Skin_UpdateEffectQuality);
}
void GMEntity::set_avatarCullingIndex(int value) {
  Change(m_AvatarCullingIndex, value, *this, &GMEntity::Skin_UpdateAvatarCulling);
}
void GMEntity::set_avatarAnimatorCullingIndex(int value) {
  Change(m_AvatarAnimatorCullingIndex, value, *this, &GMEntity::Skin_UpdateAnimatorQuality);
}
void GMEntity::set_avatarSpringBoneQualityIndex(int value) {
  Change(m_AvatarSpringBoneQualityIndex, value, *this, &GMEntity::Skin_UpdateSpringBoneQuality);
}
void GMEntity::set_shadowVisible(bool value) {
  Change(m_ShadowVisible, value, *this, &GMEntity::Skin_UpdateShadowQuality);
}

// Unlike the other setters this one doesn't compare first: every call passes the scale on and
// redoes the quality.
void GMEntity::set_shadowScale(float value) {
  m_shadowScale = value;
  if (!mainAvatar) return;
  mainAvatar->set_shadowScale(value);
  Skin_UpdateAvatarQuality();
}

void GMEntity::Skin_UpdateAvatarQuality() {
  if (!mainAvatar) return;
  const int skin = Quality(m_AvatarSkinQualityIndex);
  // With no setting the avatar is put back to Normal and doesn't keep an earlier level.
  mainAvatar->set_skinQuality(skin == -1 ? XAvatar::SkinQuality::Normal
                                         : static_cast<XAvatar::SkinQuality>(skin));
  const int material = Quality(m_AvatarMaterialQualityIndex);
  mainAvatar->set_materialQuality(material == -1 ? XAvatar::MaterialQuality::Normal
                                                 : static_cast<XAvatar::MaterialQuality>(material));
  Skin_UpdateEffectQuality();
  Skin_UpdateShadowQuality();
  Skin_UpdateSpringBoneQuality();
}

void GMEntity::Skin_UpdateEffectQuality() {
  if (!mainAvatar) return;
  int effect = Quality(m_AvatarEffectQualityIndex);
  if (effect == -1) return;
  const int cullingBand = Quality(m_AvatarEffectQualityCullingIndex);
  // Far avatars get fewer effects, from the band itself outwards. With a culled level of 2, a
  // setting of 3 drops to 2, a setting of 2 drops to 0, and 1 stays as it is because it is already
  // below the culled level.
  if (cullingBand != -1 && cullingLod >= cullingBand && m_AvatarEffectQualityCullingQuailty <= effect) {
    effect = effect == 2 ? 0 : m_AvatarEffectQualityCullingQuailty;
  }
  mainAvatar->set_effectQuality(static_cast<XAvatar::EffectQuality>(effect));
}

void GMEntity::Skin_UpdateShadowQuality() {
  if (!mainAvatar) return;
  const bool switchedOff = visibleTag != 0 || !m_ShadowVisible;
  const int shadow = Quality(m_AvatarShadowQualityIndex);
  // Within shadowCullingDistance, the limit included, the setting applies as it is. Beyond it a
  // visible avatar whose setting is 1 or more keeps a Low shadow, and anything else gets None. A
  // hidden entity or a switched-off shadow gets None at every distance.
  if (cullingLod <= shadowCullingDistance && !switchedOff) {
    if (shadow == -1) return;
    mainAvatar->set_shadowQuality(static_cast<XAvatar::ShadowQuality>(shadow));
  } else {
    mainAvatar->set_shadowQuality(!switchedOff && shadow >= 1 ? XAvatar::ShadowQuality::Low
                                                              : XAvatar::ShadowQuality::None);
  }
}

void GMEntity::Skin_UpdateAvatarCulling() {
  if (!mainAvatar) return;
  const int band = Quality(m_AvatarCullingIndex);
  if (band == -1) return;
  // A band of 2 shows the avatar at 0 and 1 and hides it from 2 on. The hiding goes under its own
  // tag, and the skin shows only while visibleTag is 0.
  SetVisible(c_AvatarCullingTag, cullingLod < band);
}

void GMEntity::Skin_UpdateAnimatorQuality() {
  if (!mainAvatar) return;
  const int band = Quality(m_AvatarAnimatorCullingIndex);
  // The band itself still gets mode 0; only a greater cullingLod gives mode 1. Without a setting
  // the mode is always 0.
  Anim_SetUpdateMode(band == -1 || cullingLod <= band ? 0 : 1, -1);
}

void GMEntity::Skin_UpdateSpringBoneQuality() { Quality(m_AvatarSpringBoneQualityIndex); }

// The updates read cullingLod and not the lod passed in, so the field must already hold the new
// value when this runs.
void GMEntity::Skin_OnXCullingDistance(int previous, int lod, int /*lodMax*/) {
  if (Crossed(shadowCullingDistance, previous, lod)) Skin_UpdateShadowQuality();
  const int animatorBand = Quality(m_AvatarAnimatorCullingIndex);
  if (animatorBand != -1 && Crossed(animatorBand, previous, lod)) Skin_UpdateAnimatorQuality();
  // These two switch on reaching the band, one step before Crossed would report it, so they run on
  // every change of distance.
  Skin_UpdateAvatarCulling();
  Skin_UpdateEffectQuality();
}

}  // namespace waystone
