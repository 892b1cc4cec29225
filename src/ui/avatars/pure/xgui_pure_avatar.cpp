/*
 * Hands out pooled character slots and drives their parts, placement, looks and animators. Get
 * takes a slot from the pool or builds one, and mAwake gives it a root, a pivot and an XAvatar
 * whose callbacks lead back here. When a part loads, OnPartComplete registers its animator by part
 * type, and a loaded body also sets the pose, the light and the animation queue. Animation calls
 * carry a tag of bits that Addressed turns into the animators to reach, and the calls that set
 * parameters end by refreshing the run speed. The list of live slots, the tag table and the run
 * tag are static and shared by the avatars.
 */
#include "ui/avatars/pure/xgui_pure_avatar.h"

#include <algorithm>

#include "assets/templates/gop_manager.h"
#include "avatar/animation/xgui_avatar_animation_queue.h"
#include "avatar/bones/entity_avatar_part_static.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_body_part.h"
#include "avatar/parts/xavatar_part.h"
#include "core/utility/xutility.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/spring_bone.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/objects/layers.h"
#include "scene/shadows/xproj_shadow.h"
#include "ui/avatars/multi/xgui_multi_avatar.h"
#include "ui/avatars/queue/xgui_avatar_material.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {
namespace {

constexpr std::string_view c_PivotName = "Pivot";
constexpr std::string_view c_RootPrefix = "PureAvatar-";
constexpr std::string_view c_ShadowsCastLayer = "ShadowsCast";
constexpr std::string_view c_StandState = "stand1";
/// A controller that brings the full set of interface clips starts in its stand state.
constexpr size_t c_FullClipSet = 52;
constexpr std::string_view c_StarSuffix = "_tpose";
constexpr std::string_view c_StarMaterialSuffix = "_01.mat";

// Exact comparison with a marker value, by which a position, rotation or scale that nobody has set
// is told apart from a real one such as zero.
bool IsNotSet(Vector3 value) { return value == XGUIPureAvatar::c_NotSet; }

// The result can be empty, and both Get and Release check for that.
Handle<SceneObjectPool> Pool() { return GopManager::TryGet(std::string(XGUIPureAvatar::c_PoolName)); }

}  // namespace

std::vector<Handle<XGUIPureAvatar>>& XGUIPureAvatar::s_XGUIPureAvatars() {
  // A local static is built on the first call, so the list is ready even for code that runs during
  // start-up.
  static std::vector<Handle<XGUIPureAvatar>> avatars;
  return avatars;
}

std::map<int, int>& XGUIPureAvatar::typeToTag() {
  // jianjia and tail answer several bits: tag 9 is body and body2, tag 11 body, mount and body2.
  static std::map<int, int> tags{{XGUIAvatar::bodyType, 1},    {XGUIAvatar::mountType, 2},
                                 {XGUIAvatar::wingsType, 4},   {XGUIAvatar::body2Type, 8},
                                 {XGUIAvatar::jianjiaType, 9}, {XGUIAvatar::tailType, 11},
                                 {XGUIAvatar::scoopType, 16},  {XGUIAvatar::cloakType, 32}};
  // The table itself is returned, not a copy: a changed entry affects which animators a tag
  // reaches in each avatar from then on.
  return tags;
}

int XGUIPureAvatar::s_move_hash() {
  static const int hash = Animator::StringToHash("move");
  return hash;
}

// --- Handing out and giving back ---

Handle<XGUIPureAvatar> XGUIPureAvatar::Get(Handle<Transform> parent, int index) {
  // Tries the pool first and builds a new root if there is no pool, no pooled object, or no
  // component on it. On both ways the slot joins the live list, which is what later allows Release
  // to accept it.
  const Handle<SceneObjectPool> pool = Pool();
  const Handle<SceneObject> pooled = pool ? pool->Get(std::string(c_PoolEntry), false) : nullptr;
  Handle<XGUIPureAvatar> slot = pooled ? pooled->GetComponent<XGUIPureAvatar>() : nullptr;
  if (slot) {
    pooled->SetActive(true);
    pooled->transform().SetParent(parent, true);
    // A pooled slot has been awake before, so this call just renews its index; its pivot and
    // XAvatar are used again.
    slot->mAwake(index);
    s_XGUIPureAvatars().push_back(slot);
    slot->SetSpringManager(false);
    return slot;
  }
  // For index 3 the root is named "PureAvatar-3".
  SceneObject& root = SceneObject::Create(std::string(c_RootPrefix) + std::to_string(index), parent);
  slot = &root.AddComponent<XGUIPureAvatar>();
  slot->mAwake(index);
  s_XGUIPureAvatars().push_back(slot);
  return slot;
}

void XGUIPureAvatar::Release(Handle<XGUIPureAvatar> avatar) {
  // One given back already: pooling it twice would hand it out twice.
  if (!avatar || std::ranges::find(s_XGUIPureAvatars(), avatar) == s_XGUIPureAvatars().end()) return;
  const Handle<SceneObjectPool> pool = Pool();
  // Clearing comes before pooling, so the slot does not carry the parts of its last owner into the
  // next use.
  avatar->ClearAvatar();
  // A pooled slot must not keep driving another owner's drag target or light.
  avatar->m_xGUIMultiAvatar = nullptr;
  avatar->onPartLoadDone = nullptr;
  if (!pool) return;
  avatar->SetSpringManager(false);
  pool->Release(&avatar->sceneObject(), std::string(c_PoolEntry));
  std::erase(s_XGUIPureAvatars(), avatar);
}

void XGUIPureAvatar::mAwake(int index) {
  // Set ahead of the guard on purpose: the index must follow each new use of the slot, whereas
  // everything below is built once. OnPartComplete reports this index to the owner.
  m_index = index;
  if (mbAwake) return;
  mbAwake = true;
  m_Transform = transform().parent();
  m_AvatarTs = &transform();
  // The root carries the placement set by scripts, and the pivot below it carries the bone pose
  // and serves as the drag target.
  SceneObject& pivot = SceneObject::Create(std::string(c_PivotName), &transform());
  m_PivotTs = &pivot.transform();
  m_PivotTs->set_localPosition(Vector3::zero);
  m_PivotTs->set_localRotation(Quaternion::identity);
  m_PivotTs->set_localScale(Vector3::one);
  XAvatar& avatar = pivot.AddComponent<XAvatar>();
  avatar.layer = Layers::NameToLayer(c_ShadowsCastLayer);
  avatar.avatarType = XAvatar::AvatarType::UI;
  // The callbacks are bound to this component before m_XAvatar is set, and SetAvatarInfo needs
  // m_XAvatar, so no part added through it can complete unheard.
  avatar.onPartComplete = {this, &XGUIPureAvatar::OnPartComplete};
  avatar.onPartUninstall = {this, &XGUIPureAvatar::OnPartUninstall};
  m_XAvatar = &avatar;
}

void XGUIPureAvatar::OnDestroy() {
  onPartLoadDone = nullptr;
  m_xGUIMultiAvatar = nullptr;
  mbAwake = false;
  // A destroyed slot must leave the live list, or Release would still accept it.
  std::erase(s_XGUIPureAvatars(), Handle<XGUIPureAvatar>(this));
}

// --- Parts ---

void XGUIPureAvatar::SetAvatarInfo(const XGUIAvatar::AvatarPartInfo& partInfo) {
  // Describes one part. The body also has separate mesh, hair and face assets, which are set
  // before the skeleton; if the part is not an XAvatarBodyPart the cast gives null and they are
  // skipped.
  if (!m_XAvatar) return;
  const Part part = m_XAvatar->AddPart(partInfo.partType);
  if (partInfo.partType == XAvatar::bodyType) {
    if (auto* body = dynamic_cast<XAvatarBodyPart*>(part.get())) {
      body->set_bodyAssetName(partInfo.meshAssetName);
      body->set_hairAssetName(partInfo.hairAssetName);
      body->set_faceAssetName(partInfo.faceAssetName);
    }
  }
  part->set_assetName(partInfo.sklAssetName);
  part->set_parentPartType(partInfo.attachPartType);
  part->set_parentBoneName(partInfo.attachBoneName);
  part->isStaticUI = partInfo.isStaticUI;
  // An empty name means no change, so the part keeps the controller name it already had.
  if (!partInfo.animatorController.empty()) part->set_animationAssetName(partInfo.animatorController);
}

void XGUIPureAvatar::OnPartComplete(Part part) {
  if (!part || !part->transform()) return;
  // The queue sits on the root and is made by OnBodyComplete, so it can be missing while no body
  // has loaded yet.
  const Handle<XGUIAvatarAnimationQueue> queue = GetComponent<XGUIAvatarAnimationQueue>();
  if (part->partType() != 0 && queue)
    queue->animations[part->partType()] = part->transform()->GetComponent<Animator>();
  if (part->partType() == 0) OnBodyComplete(part);
  // A type without an entry in the tag table could not be reached by a tag, so its animator is not
  // registered.
  if (typeToTag().contains(part->partType())) {
    RegisterAnimator(part);
    // Tag 1 reaches the body but neither jianjia nor tail, since those need further bits. The call
    // also refreshes the run speed, which the newly registered animator has to pick up.
    Anim_PlayStand(1);
  }
  // The pin added here is taken off again in ReleaseStaticParts.
  if (part->isStaticUI)
    part->transform()->sceneObject().GetOrAddComponent<EntityAvatarPartStatic>().SetStatic(true);
  onPartLoadDone(m_index, part->partType());
}

// These steps wait for the body because the pivot pose is read from its bones, and the material
// swapper and the springs are components of its model.
void XGUIPureAvatar::OnBodyComplete(const Part& part) {
  UpdateAvatarTransform();
  UpdatePivotPose();
  UpdateAvatarCustomLight();
  Transform& model = *part->transform();
  // One queue on the root serves the parts, with their animators kept by part type; the body's
  // goes under 0.
  sceneObject().GetOrAddComponent<XGUIAvatarAnimationQueue>().animations[0] = model.GetComponent<Animator>();
  m_AvatarMaterial = model.GetComponentInChildren<XGUIAvatarMaterial>(true);
  sm = model.GetComponent<SpringManager>();
  // Springs start switched off and run after SetSpringManager(true).
  if (sm) sm->set_enabled(false);
}

void XGUIPureAvatar::OnPartUninstall(Part part) {
  // The map and the registration order are changed together, because Get_AnimClipLength walks the
  // order and looks its types up in the map.
  if (part && mainAvatarAnimators) {
    mainAvatarAnimators->erase(part->partType());
    std::erase(m_RegistrationOrder, part->partType());
  }
  Anim_PlayStand(1);
}

void XGUIPureAvatar::RegisterAnimator(const Part& part) {
  const Handle<Animator> animator = part->transform() ? part->transform()->GetComponent<Animator>() : nullptr;
  if (!animator) return;
  // Keeps the animator running even when its renderers count as out of view.
  animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
  animator->set_enabled(true);
  // The map is made with the first animator, and HasAnimators takes its presence as the sign that
  // there is something to drive.
  if (!mainAvatarAnimators) mainAvatarAnimators = std::make_shared<AnimatorMap>();
  (*mainAvatarAnimators)[part->partType()] = animator;
  // A type that registers again moves to the end and is not listed twice: after body, wings and
  // body again the order is wings, body.
  std::erase(m_RegistrationOrder, part->partType());
  m_RegistrationOrder.push_back(part->partType());
  const Ref<RuntimeAnimatorController> controller = animator->runtimeAnimatorController();
  if (!controller) return;
  const std::vector<Ref<AnimationClip>> clips = controller->animationClips();
  // The size test guards the index: 52 clips make clips[51] valid, while a smaller set leaves the
  // animator's state alone.
  if (clips.size() >= c_FullClipSet && clips[c_FullClipSet - 1]) animator->Play(c_StandState);
}

void XGUIPureAvatar::ClearAvatar() {
  if (!m_XAvatar) return;
  // Static parts are unpinned before Clear, while the part list can still be walked.
  ReleaseStaticParts();
  m_XAvatar->Clear();
}

void XGUIPureAvatar::ReleaseStaticParts() {
  // The caller has already checked m_XAvatar; a new caller must do the same.
  if (!m_XAvatar->avatarParts()) return;
  for (const auto& [type, part] : *m_XAvatar->avatarParts()) {
    if (!part || !part->isStaticUI || !part->transform()) continue;
    if (const Handle<EntityAvatarPartStatic> pin =
            part->transform()->GetComponent<EntityAvatarPartStatic>()) {
      // The static state is undone first, because the component that can undo it is destroyed on
      // the next line.
      pin->SetStatic(false);
      Destroy(pin);
    }
  }
}

// --- Placement ---

void XGUIPureAvatar::set_uiPosistion(Vector3 value) {
  m_UIPosistion = value;
  UpdateAvatarTransform();
}

void XGUIPureAvatar::set_uiRotation(Vector3 value) {
  m_UIRotation = value;
  UpdateAvatarTransform();
}

void XGUIPureAvatar::set_uiScale(Vector3 value) {
  m_UIScale = value;
  UpdateAvatarTransform();
}

void XGUIPureAvatar::SetTransform(Vector3 pos, Vector3 rot, Vector3 scale) {
  m_UIPosistion = pos;
  m_UIRotation = rot;
  m_UIScale = scale;
  UpdateAvatarTransform();
}

// Writes the wished placement to the root and hands the root to the shadow and the pivot to the
// drag. The setters and a completed body both end here. A value still equal to c_NotSet is
// replaced by the current one, so that part of the placement stays as it is.
void XGUIPureAvatar::UpdateAvatarTransform() {
  if (!m_AvatarTs) return;
  Transform& root = *m_AvatarTs;
  Vector3 position = m_UIPosistion;
  // The root's world position is turned into the parent's space, because the result is written as
  // a local position. Without a parent the two are the same.
  if (IsNotSet(position))
    position = m_Transform ? m_Transform->InverseTransformPoint(root.position()) : root.position();
  root.set_localPosition(position);
  root.set_localEulerAngles(IsNotSet(m_UIRotation) ? root.localEulerAngles() : m_UIRotation);
  root.set_localScale(IsNotSet(m_UIScale) ? root.localScale() : m_UIScale);
  // There is one interface shadow, so it centres on the avatar that was placed last. The same goes
  // for the drag target of the multi avatar below.
  if (const Handle<XProjShadow> shadow = XProjShadow::gui()) shadow->centerTransform = m_AvatarTs;
  if (m_xGUIMultiAvatar && m_xGUIMultiAvatar->xTouchRotTarget())
    m_xGUIMultiAvatar->xTouchRotTarget()->target = m_PivotTs;
}

void XGUIPureAvatar::UpdatePivotPose() {
  // An empty name leaves the pivot as it is, whereas a name that the body does not have puts it
  // back to zero position, zero angles and scale one.
  if (uiBoneName.empty() || !m_PivotTs) return;
  const Part body = m_XAvatar ? m_XAvatar->GetPart(XAvatar::bodyType) : nullptr;
  const Handle<Transform> bone = body ? body->GetBoneOther(uiBoneName) : nullptr;
  m_PivotTs->set_localPosition(bone ? bone->localPosition() : Vector3::zero);
  m_PivotTs->set_localEulerAngles(bone ? bone->localEulerAngles() : Vector3::zero);
  m_PivotTs->set_localScale(bone ? bone->localScale() : Vector3::one);
}

void XGUIPureAvatar::UpdateAvatarCustomLight() {
  if (!m_xGUIMultiAvatar || !m_XAvatar) return;
  const Vector3 angles = m_xGUIMultiAvatar->lightDirAngles();
  // Zero angles count as no custom light, and the material keeps the direction it has.
  if (angles == Vector3::zero) return;
  m_XAvatar->Material_SetLightDir(angles.x, angles.y, angles.z, true);
}

void XGUIPureAvatar::set_xTouchRotTarget(Handle<XTouchRotTarget> value) {
  m_XTouchRotTarget = value;
  if (m_XTouchRotTarget) m_XTouchRotTarget->target = m_PivotTs;
}

// Sets a part's size relative to the root, whatever scales lie between them. The root is put at
// scale 1, the model is hung directly under it and scaled, and then goes back to its old parent
// with its world size kept. With a part scale of 3 and a parent scaled by 2, the model's local
// scale ends as 1.5.
void XGUIPureAvatar::SetPartScale(int partType, float scale) {
  if (!m_XAvatar || !m_AvatarTs) return;
  Transform& root = *m_AvatarTs;
  const Vector3 noted = root.localScale();
  root.set_localScale(Vector3::one);
  const Part part = m_XAvatar->GetPart(partType);
  if (part && part->transform()) {
    Transform& model = *part->transform();
    const Handle<Transform> above = model.parent();
    model.SetParent(&root, true);
    model.set_localScale(Vector3(scale, scale, scale));
    model.SetParent(above, true);
  }
  // Outside the block, because the root was set to 1 above and must be restored even if the part
  // was not found. A scale set by script wins over the one noted.
  root.set_localScale(IsNotSet(m_UIScale) ? noted : m_UIScale);
}

// --- Looks ---

void XGUIPureAvatar::SetMulityColors(uint32_t colorNum1, uint32_t colorNum2, uint32_t colorNum3) {
  color1 = XUtility::UintToColor(colorNum1);
  color2 = XUtility::UintToColor(colorNum2);
  color3 = XUtility::UintToColor(colorNum3);
  if (m_XAvatar) m_XAvatar->Material_SetMulityColors(color1, color2, color3);
}

void XGUIPureAvatar::SetHairColor(uint32_t colorNum) {
  // Overwrites the first of the three colours from SetMulityColors; the field holds the latest of
  // either call.
  color1 = XUtility::UintToColor(colorNum);
  if (m_XAvatar) m_XAvatar->Material_SetHairColor(color1);
}

void XGUIPureAvatar::SetAvatarMaterialPure(int index, int oldIndex) {
  if (m_AvatarMaterial) m_AvatarMaterial->SetAvatarMaterial(index, oldIndex);
}

void XGUIPureAvatar::SetUpStarMaterial() {
  const Part body = m_XAvatar ? m_XAvatar->GetPart(XAvatar::bodyType) : nullptr;
  // The material name is derived from the name of the loaded body asset, so nothing can be done
  // before there is one.
  if (!body || body->curAssetName().empty()) return;
  std::string name = body->curAssetName();
  const std::string replaced = std::string(c_StarSuffix) + std::string(XAvatarPart::c_TemplateExtension);
  // The ending "_tpose" plus the template extension gives way to "_01.mat", so a name that begins
  // with "hero" and has this ending becomes "hero_01.mat". A name without the ending is passed on
  // unchanged.
  if (const size_t at = name.find(replaced); at != std::string::npos)
    name.replace(at, replaced.size(), c_StarMaterialSuffix);
  Log::Info("materialName = " + name);
  body->SetUIModelMaterial(name);
}

void XGUIPureAvatar::ReleaseStarMaterial() {
  if (const Part body = m_XAvatar ? m_XAvatar->GetPart(XAvatar::bodyType) : nullptr)
    body->ReleaseStarMaterial();
}

void XGUIPureAvatar::SetSpringManager(bool isSmEnabled) {
  if (sm) sm->set_enabled(isSmEnabled);
}

// --- Animation ---

bool XGUIPureAvatar::IsUsable(const Handle<Animator>& animator) {
  // The handle is tested first, since the other checks read through it. Animators that fail are
  // skipped by the tag calls, and a value sent meanwhile is not kept for them.
  return animator && animator->isActiveAndEnabled() && animator->runtimeAnimatorController() &&
         animator->isInitialized();
}

// Tests that the map exists, not that it has entries: after the last part is uninstalled it is
// empty but present, and the calls simply find nobody to address.
bool XGUIPureAvatar::HasAnimators() const { return m_XAvatar && mainAvatarAnimators; }

// Turns a tag into the usable animators it reaches. The pointers are raw and reflect this moment,
// so callers use them at once and do not store them.
std::vector<Animator*> XGUIPureAvatar::Addressed(int tag) const {
  std::vector<Animator*> addressed;
  if (!mainAvatarAnimators) return addressed;
  for (const auto& [type, animator] : *mainAvatarAnimators) {
    const auto bit = typeToTag().find(type);
    if (bit == typeToTag().end()) continue;
    // A type is reached when all its bits are in the tag. Jianjia has 9: with tag 1, 9 & ~1 leaves
    // 8 and it is skipped; with tag 9 nothing is left and it is reached, together with body and
    // body2. Tag 0 reaches none of the types in the table, and -1 skips the test.
    if (tag != -1 && (bit->second & ~tag) != 0) continue;
    if (IsUsable(animator)) addressed.push_back(animator.Get());
  }
  return addressed;
}

void XGUIPureAvatar::RefreshRunSpeed() {
  if (!mainAvatarAnimators) return;
  const auto body = mainAvatarAnimators->find(XGUIAvatar::bodyType);
  if (body == mainAvatarAnimators->end() || !IsUsable(body->second)) return;
  // The body's own "move" value decides for the group. With a run speed of 1.5, a body whose value
  // is 1 or 2 gives the animators of s_run_tag speed 1.5, and one at 0 puts them back to 1.
  const float speed = body->second->GetInteger(s_move_hash()) != 0 ? m_RunAnimationSpeed : 1;
  for (Animator* animator : Addressed(s_run_tag)) animator->speed = speed;
}

void XGUIPureAvatar::set_runAnimationSpeed(float value) {
  // An unchanged value returns early and leaves the animators' speeds alone.
  if (value == m_RunAnimationSpeed) return;
  m_RunAnimationSpeed = value;
  RefreshRunSpeed();
}

void XGUIPureAvatar::SetAllIntegers(int id, int value, int tag) {
  if (!HasAnimators()) return;
  for (Animator* animator : Addressed(tag)) animator->SetInteger(id, value);
  // The integer just written may have been "move", so the speed is worked out after the writes,
  // not before.
  RefreshRunSpeed();
}

// The value of "move" selects the state: 0 stands, 1 runs, 2 is the added run.
void XGUIPureAvatar::Anim_PlayStand(int tag) { SetAllIntegers(s_move_hash(), 0, tag); }

void XGUIPureAvatar::Anim_PlayRun(int tag) {
  // Must be set before SetAllIntegers, which ends in RefreshRunSpeed and reads this tag to know
  // whose speed to change. It is static, so the last run call on any avatar sets it for the others
  // as well.
  s_run_tag = tag;
  SetAllIntegers(s_move_hash(), 1, tag);
}

void XGUIPureAvatar::Anim_PlayRunAdd(int tag) {
  s_run_tag = tag;
  SetAllIntegers(s_move_hash(), 2, tag);
}

void XGUIPureAvatar::Anim_StandRunBlendIndex(int stand, int run) {
  m_StandBlendTreeIdx = static_cast<float>(stand);
  m_RunBlendTreeIdx = static_cast<float>(run);
  Anim_PlayStand(1);
}

void XGUIPureAvatar::Anim_SetInteger(int id, int value, int tag) { SetAllIntegers(id, value, tag); }

void XGUIPureAvatar::Anim_SetTrigger(int id, int tag) {
  if (!HasAnimators()) return;
  for (Animator* animator : Addressed(tag)) animator->SetTrigger(id);
  RefreshRunSpeed();
}

void XGUIPureAvatar::Anim_SetBool(int id, bool value, int tag) {
  if (!HasAnimators()) return;
  for (Animator* animator : Addressed(tag)) animator->SetBool(id, value);
  RefreshRunSpeed();
}

void XGUIPureAvatar::Anim_SetFloat(int id, float value, int tag) {
  if (!HasAnimators()) return;
  for (Animator* animator : Addressed(tag)) animator->SetFloat(id, value);
  RefreshRunSpeed();
}

void XGUIPureAvatar::Anim_SetTriggerInteger(int trigger, int integer, int integerValue, int tag) {
  if (!HasAnimators()) return;
  for (Animator* animator : Addressed(tag)) {
    // Trigger and value are set on the same animator one after the other, so both are there when
    // it next evaluates its transitions.
    animator->SetTrigger(trigger);
    animator->SetInteger(integer, integerValue);
  }
  RefreshRunSpeed();
}

void XGUIPureAvatar::Anim_SetTriggerFloat(int trigger, int integer, float floatValue, int tag) {
  if (!HasAnimators()) return;
  for (Animator* animator : Addressed(tag)) {
    animator->SetTrigger(trigger);
    animator->SetFloat(integer, floatValue);
  }
  RefreshRunSpeed();
}

void XGUIPureAvatar::Anim_SetSpeed(float speed, int tag) {
  if (!HasAnimators()) return;
  // Does not refresh the run speed, because that could overwrite the speed just set. For animators
  // in s_run_tag it therefore lasts until the next call that does refresh.
  for (Animator* animator : Addressed(tag)) animator->speed = speed;
}

void XGUIPureAvatar::Anim_SetUpdateMode(AnimatorUpdateMode mode, int tag) {
  if (!mainAvatarAnimators) return;
  for (Animator* animator : Addressed(tag)) animator->updateMode = mode;
}

void XGUIPureAvatar::Anim_PlayAnim(const std::string& name, int tag) {
  // An empty name is ignored, not passed on as a state to play.
  if (!HasAnimators() || name.empty()) return;
  for (Animator* animator : Addressed(tag)) animator->Play(name);
}

// Plays the queue text on the animators that the tag reaches, one part at a time. They share the
// one queue component, so its animator and cross-fade flag are set anew before each PlayAnimation,
// which gets the part type and not the tag.
void XGUIPureAvatar::Anim_PlayQueue(const std::string& str, int tag, bool needCross) {
  if (!HasAnimators()) return;
  const Handle<XGUIAvatarAnimationQueue> queue = GetComponent<XGUIAvatarAnimationQueue>();
  // The queue may replace the map's animators as it plays: walk a copy.
  const AnimatorMap animators = *mainAvatarAnimators;
  for (const auto& [type, animator] : animators) {
    if (!queue || !animator) continue;
    // Asked again in each round, because playing on one part may have changed which animators are
    // usable.
    const std::vector<Animator*> reached = Addressed(tag);
    if (std::ranges::find(reached, animator.Get()) == reached.end()) continue;
    queue->animation = animator;
    queue->needCrossFade = needCross;
    queue->PlayAnimation(str, type);
  }
  RefreshRunSpeed();
}

// Answers for the first registered part that the tag reaches. If the mount registered before the
// body, tag 3 reaches both and the length is the mount's. The registration order is used because
// the map does not record who came first. With no queue or nobody reached the answer is 0.
float XGUIPureAvatar::Get_AnimClipLength(const std::string& animStr, int tag) {
  if (!HasAnimators()) return 0;
  const Handle<XGUIAvatarAnimationQueue> queue = GetComponent<XGUIAvatarAnimationQueue>();
  if (!queue) return 0;
  const std::vector<Animator*> reached = Addressed(tag);
  for (const int type : m_RegistrationOrder) {
    const auto found = mainAvatarAnimators->find(type);
    if (found == mainAvatarAnimators->end()) continue;
    if (std::ranges::find(reached, found->second.Get()) != reached.end())
      return queue->GetAnimClipLength(animStr, type);
  }
  return 0;
}

void XGUIPureAvatar::Anim_SetAnimationController(const std::string& assetName, int partType) {
  // Goes to the part and not to an animator, so it works before the model has an animator
  // registered.
  if (const Part part = m_XAvatar ? m_XAvatar->GetPart(partType) : nullptr)
    part->set_animationAssetName(assetName);
}

void XGUIPureAvatar::Anim_SetAnimationControllerEx(const std::string& exName, int partType) {
  if (const Part part = m_XAvatar ? m_XAvatar->GetPart(partType) : nullptr) part->set_animationExName(exName);
}

std::optional<std::string> XGUIPureAvatar::Anim_GetAnimationController(int partType) const {
  const Part part = m_XAvatar ? m_XAvatar->GetPart(partType) : nullptr;
  // A missing part and a part with an empty controller name give the same answer, no value.
  return part ? NullWhenEmpty(part->animationAssetName()) : std::nullopt;
}

Handle<Animator> XGUIPureAvatar::Anim_GetAnimator(int partType, bool /*isMainAvatar*/) const {
  if (!mainAvatarAnimators) return nullptr;
  // Looked up by part type without the IsUsable test, so the animator returned may be disabled or
  // not initialized.
  const auto found = mainAvatarAnimators->find(partType);
  return found == mainAvatarAnimators->end() ? nullptr : found->second;
}

}  // namespace waystone
