/*
 * Builds and drives a 3D character that hangs under a screen node and is sorted with the canvases.
 * Get calls mAwake, which creates a model node, a pivot below it and the XAvatar on that pivot;
 * SetAvatarInfo then describes parts to the XAvatar. When a part has loaded, OnPartComplete puts
 * it on the interface layer, sorts its renderers, finds its animation queue and material swapper,
 * and tells the scripts. Methods that need the character do nothing until mAwake has run. Part
 * type 0 is the body, which supplies the bone for the pivot and receives the action parameters.
 */
#include "ui/avatars/node/xgui_node_avatar.h"

#include <cmath>

#include "assets/templates/template_loader.h"
#include "avatar/animation/xgui_avatar_animation_queue.h"
#include "avatar/parts/xavatar_part.h"
#include "core/camera/xcamera.h"
#include "core/extensions/engine_extension.h"
#include "core/utility/xutility.h"
#include "engine/animation/animation_clip.h"
#include "engine/canvas/canvas.h"
#include "engine/objects/layers.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/screen.h"
#include "ui/avatars/queue/xgui_avatar_material.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {
namespace {

/// The width over height that the screens are laid out for.
constexpr float c_DesignAspect = 0.5625f;
constexpr int c_QueueAfterInterface = 3001;
constexpr int c_QueueAfterTransparent = 3002;

/// The correction of a portrait screen: its shape against the design's, to two places.
double PortraitFactor() {
  // The casts keep the division from being done in integers. At 1080 by 1920 the aspect is 0.5625
  // and the factor 1; at 1080 by 2400 the aspect is 0.45 and the factor 1.25; at 1080 by 2340 the
  // quotient 1.21875 becomes 1.22.
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  const auto factor = static_cast<double>(c_DesignAspect / aspect);
  // Halves go to the even neighbour, as the screens were tuned with.
  return std::nearbyint(factor * 100) / 100;
}

}  // namespace

const Matrix4x4 XGUINodeAvatar::s_ArtLightEnv = XGUIAvatar::s_ArtLightEnv;

// Waking happens here, so callers should fetch the component through Get: the handles to model,
// pivot and character are empty before mAwake. Repeated calls are cheap, because mAwake returns at
// once while mbAwake is set.
Handle<XGUINodeAvatar> XGUINodeAvatar::Get(Handle<SceneObject> sceneObject) {
  if (!sceneObject) return nullptr;
  const Handle<XGUINodeAvatar> node = sceneObject->GetComponent<XGUINodeAvatar>();
  if (node) node->mAwake();
  return node;
}

// Builds the chain node, "XAvatar", "Pivot". The model node takes the placement from scripts,
// while the pivot takes the pose of the interface bone and is what a drag component is pointed at,
// so the two kinds of movement do not overwrite each other.
void XGUINodeAvatar::mAwake() {
  if (mbAwake) return;
  mbAwake = true;
  // Despite its name the field holds the layer number that SetLayer takes, not a bit mask. It has
  // to be set before a part completes, since OnPartComplete uses it for the loaded model.
  m_LayerMask = Layers::NameToLayer("UI");
  m_Transform = &transform();
  // Half a turn about the vertical axis, set on the node itself, so the rotations of the model
  // node and the pivot are added on top of it.
  transform().set_localEulerAngles({0, 180, 0});
  SceneObject& model = SceneObject::Create("XAvatar");
  EngineExtension::SetParentOEx(model.transform(), m_Transform);
  SceneObject& pivot = SceneObject::Create("Pivot");
  EngineExtension::SetParentOEx(pivot.transform(), &model.transform());
  m_XAvatarTs = &model.transform();
  m_Pivot = &pivot.transform();
  XAvatar& avatar = pivot.GetOrAddComponent<XAvatar>();
  m_XAvatar = &avatar;
  // Earlier part-complete callbacks stay: the node avatar's runs after them.
  const Callback<void(XAvatar::Part)> ours{this, &XGUINodeAvatar::OnPartComplete};
  // If our own callback were stored as the earlier one, OnPartComplete would call itself without
  // end.
  if (avatar.onPartComplete != ours) m_EarlierPartComplete = avatar.onPartComplete;
  avatar.onPartComplete = ours;
  avatar.onPartUninstall = {this, &XGUINodeAvatar::OnPartUninstall};
  avatar.onPartParticle = {this, &XGUINodeAvatar::OnPartParticle};
  EngineExtension::SetLayer(transform(), m_LayerMask, true);
  if (isVerticalScreenAdaptation) ApplyPortraitCorrection();
}

// Moves the node, or its parent when isSetParentAdaptation is set, along y by the portrait factor.
// With a factor of 1.25 a place of (40, 200, 5) becomes (40, 250, 0): x is kept and z is cleared.
void XGUINodeAvatar::ApplyPortraitCorrection() {
  // A build after ClearAvatar must not scale the place again.
  if (m_IsAdapted) return;
  m_IsAdapted = true;
  const Handle<Transform> target =
      isSetParentAdaptation ? transform().parent() : Handle<Transform>(m_Transform);
  if (!target) return;
  const Vector3 place = target->localPosition();
  target->set_localPosition({place.x, static_cast<float>(PortraitFactor() * place.y), 0});
}

// --- Placement ---

void XGUINodeAvatar::SetAvatarTransform(int /*unused*/, Vector3 pos, Vector3 rot, Vector3 scale) {
  // The position here is local to the node, whereas SetAvatarPosition takes a world position. Both
  // report through onPosChange; setting the rotation or scale alone does not.
  if (!m_XAvatarTs) return;
  m_XAvatarTs->set_localPosition(pos);
  m_XAvatarTs->set_localEulerAngles(rot);
  m_XAvatarTs->set_localScale(scale);
  if (onPosChange) onPosChange();
}

void XGUINodeAvatar::SetAvatarPosition(Vector3 pos) {
  if (!m_XAvatarTs) return;
  m_XAvatarTs->set_position(pos);
  if (onPosChange) onPosChange();
}

void XGUINodeAvatar::SetAvatarRotation(Vector3 angles) {
  if (m_XAvatarTs) m_XAvatarTs->set_localEulerAngles(angles);
}

void XGUINodeAvatar::SetAvatarScale(Vector3 scale) {
  if (m_XAvatarTs) m_XAvatarTs->set_localScale(scale);
}

void XGUINodeAvatar::SetPivotRotation(Vector3 angles) {
  if (m_Pivot) m_Pivot->set_localEulerAngles(angles);
}

void XGUINodeAvatar::SetPivotPRS(Vector3 pos, Vector3 rot, Vector3 scale) {
  if (!m_Pivot) return;
  m_Pivot->set_localPosition(pos);
  m_Pivot->set_localEulerAngles(rot);
  m_Pivot->set_localScale(scale);
}

// --- Render order ---

Handle<Canvas> XGUINodeAvatar::canvas() {
  // The result is kept, so the search up the parents is not repeated for each part. A failed
  // search is not remembered, and the next call looks again.
  if (!m_Canvas) m_Canvas = GetComponentInParent<Canvas>(true);
  return m_Canvas;
}

// Brings the renderers under a transform into the canvas order. With a canvas at order 10 and
// sortingOrder 2 they get order 12. It is run again whenever new renderers or materials may have
// come in: after a part loads, after a material swap, and on request through UpdatePartsOrder.
void XGUINodeAvatar::UpdateOrder(Handle<Transform> node) {
  if (!node) return;
  // Without a canvas above it there is no order to sort by; the queues still move.
  const Handle<Canvas> above = canvas();
  for (const Handle<Renderer>& renderer : node->sceneObject().GetComponentsInChildren<Renderer>(true)) {
    for (const Ref<Material>& material : renderer->sharedMaterials()) {
      if (!material) continue;
      // Shared materials: every user of one sees the change.
      if (material->renderQueue() < RenderQueue::c_Transparent) {
        // A queue of 2000 becomes 3001 and one of exactly 3000 becomes 3002, so the model's solid
        // surfaces still draw before its transparent ones. Values above 3000 are left alone, which
        // makes a second run over the same shared material harmless.
        material->set_renderQueue(c_QueueAfterInterface);
      } else if (material->renderQueue() == RenderQueue::c_Transparent) {
        material->set_renderQueue(c_QueueAfterTransparent);
      }
    }
    if (above) renderer->sortingOrder = above->sortingOrder() + sortingOrder;
  }
}

// Needed after sortingOrder has changed, because the field is only read while renderers are being
// sorted. Bone effects hang from a transform of their own and are visited separately.
void XGUINodeAvatar::UpdatePartsOrder() {
  if (!m_XAvatar || !m_XAvatar->avatarParts()) return;
  for (const auto& [type, part] : *m_XAvatar->avatarParts()) {
    if (part->transform()) UpdateOrder(part->transform());
    if (part->boneEffecTransform()) UpdateOrder(part->boneEffecTransform());
  }
}

void XGUINodeAvatar::ClearOrder(const std::vector<Handle<Renderer>>& renderers) {
  for (const Handle<Renderer>& renderer : renderers) {
    if (renderer) renderer->sortingOrder = 0;
  }
}

// --- Parts ---

void XGUINodeAvatar::SetAvatarInfo(const XGUIAvatar::AvatarPartInfo& info, const std::string& /*fileName*/) {
  // AddPart can hand back a part that already carries a model. Its renderers are put back to order
  // 0 before the new description is applied, so that the old model does not keep this canvas's
  // order.
  if (!m_XAvatar) return;
  const XAvatar::Part part = m_XAvatar->AddPart(info.partType);
  if (part->transform()) ClearOrder(part->transform()->sceneObject().GetComponentsInChildren<Renderer>());
  info.DescribePart(*part);
}

// The order of the steps matters to listeners. The earlier callback runs first, even for an empty
// part. The pivot then takes its pose from a new body, the model is layered and sorted, and
// onPartLoadDone comes last, when the queue, the material swapper and the animator are in place.
void XGUINodeAvatar::OnPartComplete(XAvatar::Part part) {
  if (m_EarlierPartComplete) m_EarlierPartComplete(part);
  if (!part) return;
  if (part->partType() == 0) UpdateUIBoneTransform();
  if (const Handle<Transform> instance = part->transform()) {
    EngineExtension::SetLayer(*instance, m_LayerMask, true);
    UpdateOrder(instance);
    if (part->partType() == 0 && onBodyLoadDone) onBodyLoadDone();
    SceneObject& object = instance->sceneObject();
    XGUIAvatarAnimationQueue& queue = object.GetOrAddComponent<XGUIAvatarAnimationQueue>();
    m_AnimationQueue = &queue;
    // Cleared before the search, so that a model without an enabled swapper does not leave the one
    // of the previous part in use. The first enabled one found wins.
    m_AvatarMaterial = nullptr;
    for (const Handle<XGUIAvatarMaterial>& swap : object.GetComponentsInChildren<XGUIAvatarMaterial>()) {
      if (swap->isActiveAndEnabled()) {
        m_AvatarMaterial = swap;
        break;
      }
    }
    if (const Found<Animator> animator = object.GetComponent<Animator>()) {
      // Without this the animator could stop while the renderers count as out of view.
      animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
      animator->set_enabled(true);
      queue.animations[part->partType()] = animator;
      if (const Ref<RuntimeAnimatorController> controller = animator->runtimeAnimatorController()) {
        const std::vector<Ref<AnimationClip>> clips = controller->animationClips();
        // The count is tested first, so clips[51] exists when it is read. A controller with 51
        // clips or fewer, or with an empty slot there, is left in the state it is in.
        if (Count(clips) >= c_StandClipCount && clips[c_StandClipCount - 1]) animator->Play("stand1");
      }
    }
  }
  // Outside the block above, so a part that completes without a model is still reported.
  if (onPartLoadDone) onPartLoadDone(part->partType());
}

void XGUINodeAvatar::OnPartParticle(XAvatar::Part part, bool loaded) {
  if (loaded && part && part->boneEffecTransform()) UpdateOrder(part->transform());
}

// Lowers mbAwake so that the next Get runs mAwake again. The renderers are put back to order 0
// before Clear, while they can still be found under the pivot.
void XGUINodeAvatar::ClearAvatar() {
  if (m_AnimationQueue) m_AnimationQueue->DestroyImmediate();
  m_AnimationQueue = nullptr;
  mbAwake = false;
  if (m_Pivot) ClearOrder(m_Pivot->sceneObject().GetComponentsInChildren<Renderer>());
  if (m_XAvatar) m_XAvatar->Clear();
}

void XGUINodeAvatar::SetPartScale(int partType, float scale) {
  // The conditional covers a node that is not awake yet; GetPart may also find nothing, and a part
  // may not have its model yet. In these cases the scale is dropped, not kept for later.
  const XAvatar::Part part = m_XAvatar ? m_XAvatar->GetPart(partType) : nullptr;
  if (part && part->transform()) part->transform()->set_localScale({scale, scale, scale});
}

void XGUINodeAvatar::SetPartPositionOffset(int partType, float x, float y, float z) {
  const XAvatar::Part part = m_XAvatar ? m_XAvatar->GetPart(partType) : nullptr;
  if (part && part->transform()) part->transform()->set_localPosition({x, y, z});
}

void XGUINodeAvatar::SetMulityColors(uint32_t c1, uint32_t c2, uint32_t c3) {
  color1 = XUtility::UintToColor(c1);
  color2 = XUtility::UintToColor(c2);
  color3 = XUtility::UintToColor(c3);
  if (m_XAvatar) m_XAvatar->Material_SetMulityColors(color1, color2, color3);
}

void XGUINodeAvatar::SetHairColor(uint32_t c) {
  // Shares color1 with SetMulityColors, so the field holds whichever of the two was set last.
  color1 = XUtility::UintToColor(c);
  if (m_XAvatar) m_XAvatar->Material_SetHairColor(color1);
}

void XGUINodeAvatar::set_effectTemplate(const std::string& name) {
  // The same name again is ignored, so setting the property repeatedly does not reach the loader.
  if (name == m_EffectTemplate) return;
  m_EffectTemplate = name;
  UpdateEffect();
}

void XGUINodeAvatar::UpdateEffect() {
  if (!m_Pivot) return;
  // The loader sits on the pivot, so an effect follows the bone pose and the drag as the character
  // does. It is made on first use.
  if (!m_TemplateLoader) m_TemplateLoader = &m_Pivot->sceneObject().GetOrAddComponent<TemplateLoader>();
  m_TemplateLoader->set_assetName(m_EffectTemplate);
}

void XGUINodeAvatar::set_uiBoneName(const std::string& name) {
  if (name == m_UIBoneName) return;
  m_UIBoneName = name;
  UpdateUIBoneTransform();
}

// Runs when the name changes and when a body completes, because the bone can only be looked up on
// a loaded body. With an empty name it returns before touching the light or the pivot.
void XGUINodeAvatar::UpdateUIBoneTransform() {
  if (m_UIBoneName.empty() || !m_XAvatar || !m_Pivot) return;
  if (const Handle<Camera> camera = XCamera::guiCamera()) {
    // Turns the angles of avatarLightDir into a direction, passes it through the art matrix, then
    // takes it from camera space to world space. LookRotation turns the result back into the
    // angles that the material call expects.
    const Vector3 turned = s_ArtLightEnv.MultiplyVector(Quaternion::Euler(avatarLightDir) * Vector3::forward);
    const Vector3 angles =
        Quaternion::LookRotation(camera->transform().TransformDirection(turned)).eulerAngles();
    m_XAvatar->Material_SetLightDir(angles.x, angles.y, angles.z, true);
  }
  // These defaults stay in force when there is no body or it lacks the bone, so the pivot goes
  // back to its neutral pose and does not keep that of the previous body.
  Vector3 position = Vector3::zero, angles = Vector3::zero, scale = Vector3::one;
  if (const XAvatar::Part body = m_XAvatar->GetPart(0)) {
    if (const Handle<Transform> bone = body->GetBoneOther(m_UIBoneName)) {
      position = bone->localPosition();
      angles = bone->localEulerAngles();
      scale = bone->localScale();
    }
  }
  m_Pivot->set_localPosition(position);
  m_Pivot->set_localEulerAngles(angles);
  m_Pivot->set_localScale(scale);
}

void XGUINodeAvatar::SetAvatarMaterial(int index, int oldIndex) {
  // The swap returns the transform it touched. Its renderers may now show materials with their own
  // queues, so they are sorted again; an empty result is ignored by UpdateOrder.
  if (m_AvatarMaterial) UpdateOrder(m_AvatarMaterial->SetAvatarMaterial(index, oldIndex));
}

void XGUINodeAvatar::SetAvatarMaterialByIndexs(const std::vector<int>& indexs) {
  if (m_AvatarMaterial) UpdateOrder(m_AvatarMaterial->SetAvatarMaterialByIndexs(indexs));
}

// --- Animation ---

std::string XGUINodeAvatar::GetAnimations(int index) const {
  // With three names, index 1 gives the first and 3 the last, while 0 and 4 give an empty string.
  if (index < 1 || index > Count(m_ActionNames)) return {};
  return m_ActionNames[static_cast<size_t>(index - 1)];
}

void XGUINodeAvatar::Anim_PlayQueue(const std::string& text, int tag, bool needCross) {
  // The tag is a part type here, not a set of bits as in XGUIPureAvatar. The queue is taken from
  // that part's model, and m_AnimationQueue then stays on it.
  const XAvatar::Part part = m_XAvatar ? m_XAvatar->GetPart(tag) : nullptr;
  if (!part || !part->transform()) return;
  m_AnimationQueue = part->transform()->sceneObject().GetComponent<XGUIAvatarAnimationQueue>();
  if (!m_AnimationQueue) return;
  m_AnimationQueue->needCrossFade = needCross;
  m_AnimationQueue->PlayAnimation(text, tag);
}

void XGUINodeAvatar::PlayActionAnim(int trigger, int integer, int value) {
  if (const XAvatar::Part body = m_XAvatar ? m_XAvatar->GetPart(0) : nullptr) {
    body->Anim_SetTrigger(trigger);
    body->Anim_SetInteger(integer, value);
  }
}

void XGUINodeAvatar::Anim_SetInteger(int id, int value) {
  if (const XAvatar::Part body = m_XAvatar ? m_XAvatar->GetPart(0) : nullptr)
    body->Anim_SetInteger(id, value);
}

// The body part is looked up, and the parameter is not handed on.
void XGUINodeAvatar::Anim_SetFloat(int /*id*/, float /*value*/) {
  [[maybe_unused]] const XAvatar::Part body = m_XAvatar ? m_XAvatar->GetPart(0) : nullptr;
}

void XGUINodeAvatar::Anim_SetTrigger(int /*id*/) {
  [[maybe_unused]] const XAvatar::Part body = m_XAvatar ? m_XAvatar->GetPart(0) : nullptr;
}

// --- The end ---

void XGUINodeAvatar::OnDestroy() {
  XView::OnDestroy();
  // A drag must not pick up a drawing that is gone.
  if (m_XTouchRotTarget) std::erase(m_XTouchRotTarget->UIDrawsAvatar, Handle<Component>(this));
  // The callbacks may hold script functions, and dropping them here releases those and keeps later
  // events from reaching the scripts.
  m_OnClickAvatar = nullptr;
  onBodyLoadDone = nullptr;
  onPartLoadDone = nullptr;
  onPosChange = nullptr;
  mbAwake = false;
  // The running sequence ends in a callback bound to this node, so it is stopped before the node
  // goes away.
  if (m_PathMove) m_PathMove->Kill(false);
  m_PathMove = nullptr;
  m_PathDone = nullptr;
  m_EarlierPartComplete = nullptr;
}

}  // namespace waystone
