/*
 * Loads, swaps and removes the model, animator controller and bone effect of one avatar part. A
 * setter records a wanted name, then either clears at once when it is empty or queues the part in
 * its avatar. LoadAsset compares wanted names with loaded ones and runs the model, controller and
 * effect steps in that order, since the last two need a model to attach to. Setters can run while
 * a loader waits, so each loader remembers the name it began with and drops a result nobody wants
 * any more. Clearing hands instances back under their loaded names, so those names and the
 * transform must outlive that step.
 */
#include "avatar/parts/xavatar_part.h"

#include <utility>

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "assets/templates/gop_manager.h"
#include "avatar/bones/xavatar_bone_effect.h"
#include "avatar/materials/xavatar_part_material.h"
#include "avatar/materials/xavatar_part_material_animation.h"
#include "avatar/parts/entity_render_replace.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_animation_ex_split.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/parent_constraint.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"

namespace waystone {
namespace {

constexpr std::string_view c_CloneSuffix = "(Clone)";
constexpr std::string_view c_TposeClone = "tpose(Clone)";
constexpr std::string_view c_PlainController = "oc.overrideController";
constexpr std::string_view c_VariantController = "oc_{0}.overrideController";
constexpr std::string_view c_BoneEffectSuffix = "_BoneEffs";
constexpr const char* c_PlayerTag = "Player";

}  // namespace

XAvatarPart::XAvatarPart(Handle<XAvatar> xavatar, int partType) : m_Xavatar(xavatar), m_PartType(partType) {}

XAvatarPart::~XAvatarPart() = default;

XAvatar* XAvatarPart::owner() const { return m_Xavatar.Get(); }

std::string XAvatarPart::avatarName() const {
  const XAvatar* avatar = owner();
  return avatar ? avatar->name() : std::string();
}

// --- Wanted names ---

void XAvatarPart::set_assetName(const std::string& value) {
  // An unchanged name is ignored, so repeated calls neither queue the part nor clear anything.
  if (value == m_AssetName) return;
  m_AssetName = value;
  if (value.empty()) {
    ClearModel();
  } else {
    SetDirty();
  }
}

void XAvatarPart::set_boneEffAssetName(const std::string& value) {
  if (value == m_BoneEffAssetName) return;
  m_BoneEffAssetName = value;
  if (value.empty()) {
    ClearModelEffect();
  } else {
    SetDirty();
  }
}

void XAvatarPart::set_animationAssetName(const std::string& value) {
  if (value == m_AnimationAssetName) return;
  m_AnimationAssetName = value;
  if (value.empty()) {
    ClearAnimation();
  } else {
    SetDirty();
  }
}

void XAvatarPart::set_animationExName(const std::string& value) {
  if (value == m_AnimationExName) return;
  m_AnimationExName = value;
  // Without a model only the variant is kept: a model that arrives later does not apply it.
  if (!m_Transform) return;
  // The controller name comes from the model's object name. A model "horse_tpose(Clone)" gives
  // "horse_oc.overrideController" for an empty variant and "horse_oc_swim.overrideController" for
  // the variant "swim".
  const std::string controller =
      value.empty() ? std::string(c_PlainController) : Format(c_VariantController, value);
  // Written straight to the field, so the old controller stays on the animator until
  // LoadModelAnimaton has its replacement ready.
  m_AnimationAssetName = Replace(m_Transform->name(), c_TposeClone, controller);
  SetDirty();
}

void XAvatarPart::set_boneEffectActive(bool value) {
  if (value == m_BoneEffectActive) return;
  m_BoneEffectActive = value;
  if (value) {
    // No name is set here: LoadAsset derives it from the loaded model, which may not have arrived
    // yet.
    SetDirty();
  } else {
    set_boneEffAssetName({});
  }
}

void XAvatarPart::set_scaleFactor(float value) {
  // Without a model the factor is only stored; InstallModel applies it later through
  // UpdateParentConstraint.
  m_ScaleFactor = value;
  UpdateScale();
}

// Needs a loaded model, since it reads the object name: "horse(Clone)" becomes
// "horse_BoneEffs.tpl".
std::string XAvatarPart::DerivedBoneEffectName() const {
  return Replace(m_Transform->name(), c_CloneSuffix,
                 std::string(c_BoneEffectSuffix) + std::string(c_TemplateExtension));
}

// --- Loading ---

void XAvatarPart::SetDirty() {
  if (XAvatar* avatar = owner()) avatar->SetPartDirty(m_PartType);
}

bool XAvatarPart::IsLoadComplete() const {
  const auto done = [](const std::string& wanted, const std::string& loaded) {
    // An empty wanted name counts as done, which is why the loaders empty the name of an asset
    // that fails: the part can then still complete instead of waiting for it.
    return wanted.empty() || wanted == loaded;
  };
  return done(m_AssetName, m_CurAssetName) && done(m_BoneEffAssetName, m_CurBoneEffAssetName) &&
         done(m_AnimationAssetName, m_CurAnimationAssetName);
}

Routine XAvatarPart::LoadAsset() {
  // Held in the coroutine's frame so that the part outlives the waits even if everyone else lets
  // go of it.
  const auto keep = self();
  const XAvatar* avatar = owner();
  if (!avatar) co_return;
  // Compared with the name before the quality swap: a swapped name that this pass does not load
  // leaves the part incomplete for the next pass.
  const std::string last = m_AssetName;
  std::string variant;
  // The setter also queues the part again. Say "wing.glb" is wanted and loaded and the quality
  // asks for "wing_low.glb": this pass sees no difference from the old name and loads no model,
  // and the next one compares "wing_low.glb" with "wing.glb" and loads it.
  if (avatar->Quality_GetAssetName(m_AssetName, variant) && variant != m_AssetName) set_assetName(variant);
  if (m_CurAssetName != last) co_await LoadModel();
  if (!m_Transform) co_return;
  // Replacing a model empties the loaded controller name through ClearAnimation, so the same
  // wanted controller differs again here and is installed on the new animator.
  if (m_CurAnimationAssetName != m_AnimationAssetName) {
    co_await LoadModelAnimaton();
  } else if (std::exchange(m_FirstControllerPending, false)) {
    InvokePartComplete();
  }
  // The model may have been cleared during the controller's wait, and the effect name below is
  // derived from it.
  if (!m_Transform) co_return;
  // Set on the field and not through the setter, because this same pass goes on to load it and
  // needs no further queueing.
  if (m_BoneEffAssetName.empty() && m_BoneEffectActive) m_BoneEffAssetName = DerivedBoneEffectName();
  if (m_CurBoneEffAssetName == m_BoneEffAssetName) co_return;
  co_await LoadModelEffect();
  // A bone effect that was wanted before the model arrived completes the part only now.
  if (m_Transform && !m_CompleteReported && IsLoadComplete()) InvokePartComplete();
}

Handle<SceneObject> XAvatarPart::TakeFromPool(const char* pool, const std::string& name) const {
  const Handle<SceneObjectPool> found = GopManager::TryGet(pool);
  return found ? found->Get(name, false) : Handle<SceneObject>();
}

// The name is the key under which the pool files the instance, so callers pass the loaded name and
// empty it only afterwards.
void XAvatarPart::GiveBack(const char* pool, Handle<SceneObject> instance, const std::string& name) {
  if (!instance) return;
  const Handle<SceneObjectPool> found = name.empty() ? Handle<SceneObjectPool>() : GopManager::TryGet(pool);
  if (found) {
    found->Release(instance, name);
  } else {
    // Without a name, or once the pools are gone while the game shuts down.
    AssetCache::DiscardInstance(instance);
  }
}

Routine XAvatarPart::LoadModel() {
  const auto keep = self();
  const std::string name = m_AssetName;
  if (name.empty()) {
    const XAvatar* avatar = owner();
    const Handle<Transform> above =
        avatar && avatar->transform().parent() ? avatar->transform().parent()->parent() : Handle<Transform>();
    XLogger::WARNING_Format("XAvatarPart.LoadModel m_AssetName IsNullOrEmpty name:{0} type:{1}",
                            above ? above->name() : std::string(), m_PartType);
    m_AssetName.clear();
    co_return;
  }
  // A pooled instance needs no wait, so the wanted name is not compared again in this branch as it
  // is after a load.
  if (const Handle<SceneObject> pooled = TakeFromPool(GopManager::Avatar, name)) {
    ClearModel();
    pooled->SetActive(true);
    m_Transform = &pooled->transform();
    EngineExtension::SetParentOEx(*m_Transform, owner()->cacheTransform());
    InstallModel(name);
    co_return;
  }
  const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(name);
  if (handle) co_await handle;
  // The wanted name changed or the avatar went away during the wait. A newer name has already
  // queued the part through its setter, so this result is simply dropped.
  if (m_AssetName != name || !owner()) co_return;
  if (!handle || !handle->Error().empty()) {
    XLogger::WARNING_Format("XAvatarPart.LoadModel load error name:{0} type:{1} m_AssetName:{2}  {3}",
                            avatarName(), m_PartType, name,
                            handle ? handle->Error() : std::string("no such asset"));
    m_CurAssetName.clear();
    m_AssetName.clear();
    co_return;
  }
  // The old model is worn until the new asset is loaded, so a slow load leaves no gap. ClearModel
  // also drops the old effect and controller, which belong to that model.
  ClearModel();
  const Handle<SceneObject> instance = handle->Instantiate<SceneObject>(owner()->cacheTransform());
  if (!instance) {
    XLogger::WARNING_Format("XAvatarPart.LoadModel load error name:{0} type:{1} m_AssetName:{2}  {3}",
                            avatarName(), m_PartType, name, "not a template");
    m_AssetName.clear();
    co_return;
  }
  m_Transform = &instance->transform();
  InstallModel(name);
}

void XAvatarPart::InstallModel(const std::string& name) {
  XAvatar& avatar = *owner();
  // Both fields are set before OnSkeletonComplete, which may report the part at once and relies on
  // the loaded name matching the wanted one.
  m_CurAssetName = name;
  m_CompleteReported = false;
  SceneObject& model = m_Transform->sceneObject();
  model.tag = c_PlayerTag;
  // A pooled instance still has the pose its last wearer left. The unit scale lasts only until
  // UpdateParentConstraint below, which applies the scale factor: a factor of 1.5 ends as 1.5 on
  // each axis.
  m_Transform->set_localPosition(Vector3());
  m_Transform->set_localRotation(Quaternion::identity);
  m_Transform->set_localScale(Vector3(1, 1, 1));
  if (const Handle<SkinnedMeshRenderer> renderer = skinnedMeshRenderer()) {
    renderer->sceneObject().set_layer(avatar.renderLayer());
  }
  // Comes after the renderer look-up, which finds only active renderers: hiding the model first
  // would leave an invisible part without its renderer and layer.
  model.SetActive(visible);
  m_Animator = &model.GetOrAddComponent<Animator>();
  UpdateParentConstraint();
  OnSkeletonComplete();
}

Routine XAvatarPart::LoadModelAnimaton() {
  const auto keep = self();
  // Only whether there was one counts: it is never touched after the wait.
  const AnimatorOverrideController* const oldController = m_Aoc.Get();
  const std::string name = m_AnimationAssetName;
  if (name.empty()) {
    XLogger::WARNING_Format("XAvatarPart.LoadModelAnimaton loadAssetName IsNullOrEmpty name:{0} type:{1}",
                            avatarName(), m_PartType);
    m_AnimationAssetName.clear();
    co_return;
  }
  Handle<RuntimeAnimatorController> taken;
  // A controller already in the cache is taken without waiting, so neither the name check nor the
  // error check of the other branch applies.
  if (AssetCache::ContainsRawObject(name)) {
    taken = AssetCache::GetRawObject<RuntimeAnimatorController>(name);
  } else {
    const LoadHandle handle = AssetUtility::LoadAsset<RuntimeAnimatorController>(name);
    if (handle) co_await handle;
    if (m_AnimationAssetName != name) co_return;
    if (!handle || !handle->Error().empty()) {
      XLogger::WARNING_Format(
          "XAvatarPart.LoadModelAnimaton load error name:{0} type:{1} loadAssetName:{2}  {3}", avatarName(),
          m_PartType, name, handle ? handle->Error() : std::string("no such asset"));
      m_AnimationAssetName.clear();
      m_CurAnimationAssetName.clear();
      co_return;
    }
    taken = handle->GetRawObject<RuntimeAnimatorController>();
  }
  const Handle<AnimatorOverrideController> controller = taken.As<AnimatorOverrideController>();
  // The model may have gone while the controller loaded.
  if (!controller || !m_Transform || !m_Animator) {
    // The controller is handed back because it will not be installed. If only the model has gone,
    // the wanted name stays and the pass for the next model loads it again; an asset of the wrong
    // kind has its name emptied below.
    if (taken) AssetUtility::DestroyAsset(taken, 0);
    if (!controller) {
      XLogger::WARNING_Format(
          "XAvatarPart.LoadModelAnimaton load error name:{0} type:{1} loadAssetName:{2}  {3}", avatarName(),
          m_PartType, name, "not an override controller");
      m_AnimationAssetName.clear();
      m_CurAnimationAssetName.clear();
    }
    co_return;
  }
  // Hands back the previous controller before m_Aoc is overwritten. It also resets the pending
  // flag, so that flag may be set only after this call.
  ClearAnimation();
  m_Aoc = controller;
  m_CurAnimationAssetName = name;
  m_Animator->set_runtimeAnimatorController(controller);
  if (!m_AnimationExSplit)
    m_AnimationExSplit = &m_Transform->sceneObject().GetOrAddComponent<XAvatarAnimationExSplit>();
  m_AnimationExSplit->LoadAnimction();
  // Only the first controller on a model reports the part. Swapping "a" for "b" on the same model
  // finds an old controller and stays silent, whereas a new model starts with none because
  // ClearModel removed it.
  m_FirstControllerPending = !oldController;
  co_await NextFrame();
  // Taking the flag makes the report happen once, either here or in a later LoadAsset pass. If
  // ClearAnimation ran during the frame, the flag is already false and nothing is reported.
  if (std::exchange(m_FirstControllerPending, false)) InvokePartComplete();
}

Routine XAvatarPart::LoadModelEffect() {
  const auto keep = self();
  const std::string name = m_BoneEffAssetName;
  if (name.empty()) {
    XLogger::WARNING_Format("XAvatarPart.LoadModelEffect m_AssetName IsNullOrEmpty name:{0} type:{1}",
                            avatarName(), m_PartType);
    m_BoneEffAssetName.clear();
    co_return;
  }
  // A derived name may have no template behind it. Emptying the name without a warning lets a
  // model that has no bone effect count as complete.
  if (!AssetUtility::Contains(name)) {
    m_BoneEffAssetName.clear();
    co_return;
  }
  if (const Handle<SceneObject> pooled = TakeFromPool(GopManager::AvatarEffect, name)) {
    ClearModelEffect();
    pooled->SetActive(true);
    m_BoneEffecTransform = &pooled->transform();
    EngineExtension::SetParentOEx(*m_BoneEffecTransform, owner()->cacheTransform());
  } else {
    const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(name);
    if (handle) co_await handle;
    // The model is checked as well as the name, since the effect attaches to its bones and the
    // model may have gone during the wait.
    if (m_BoneEffAssetName != name || !owner() || !m_Transform) co_return;
    if (!handle || !handle->Error().empty()) {
      XLogger::WARNING_Format("XAvatarPart.LoadModelEffect load error name:{0} type:{1} m_AssetName:{2}  {3}",
                              avatarName(), m_PartType, name,
                              handle ? handle->Error() : std::string("no such asset"));
      m_BoneEffAssetName.clear();
      m_CurBoneEffAssetName.clear();
      co_return;
    }
    ClearModelEffect();
    const Handle<SceneObject> instance = handle->Instantiate<SceneObject>(owner()->cacheTransform());
    if (!instance) {
      m_BoneEffAssetName.clear();
      co_return;
    }
    m_BoneEffecTransform = &instance->transform();
  }
  m_BoneEffecTransform->sceneObject().SetActive(visible);
  m_CurBoneEffAssetName = name;
  UpdateEffectConstraint();
  // Paired with the call in ClearModelEffect that passes false, so the avatar hears of each effect
  // both when it arrives and when it leaves.
  owner()->OnPartParticle(self(), true);
}

void XAvatarPart::OnSkeletonComplete() {
  UpdateFollowers();
  // With a controller still wanted, the report is left to LoadModelAnimaton, which makes it a
  // frame after installing the controller.
  if (m_AnimationAssetName.empty()) InvokePartComplete();
}

void XAvatarPart::InvokePartComplete() {
  // Called after each stage, but it reports only once nothing is outstanding. With a model and an
  // explicitly named effect wanted, the call after the model stops here and LoadAsset calls again
  // after the effect. An effect name derived later does not hold the report back, because it is
  // still empty at the first call.
  if (!IsLoadComplete()) return;
  m_CompleteReported = true;
  Material_RefreshMaterialPropertyBlock();
  if (XAvatar* avatar = owner()) avatar->OnPartComplete(self());
}

// --- Clearing ---

void XAvatarPart::ClearModelEffect() {
  if (!m_BoneEffecTransform) return;
  if (XAvatar* avatar = owner()) avatar->OnPartParticle(self(), false);
  // The effect's pieces ride on the model's bones, so they are detached before the instance goes
  // back to its pool.
  if (m_BoneEffectComponent) m_BoneEffectComponent->UnAttachBone();
  GiveBack(GopManager::AvatarEffect, &m_BoneEffecTransform->sceneObject(), m_CurBoneEffAssetName);
  m_CurBoneEffAssetName.clear();
  m_BoneEffecTransform = {};
  m_BoneEffectComponent = {};
}

void XAvatarPart::ClearAnimation() {
  if (!m_Aoc) return;
  if (m_AnimationExSplit) {
    m_AnimationExSplit->Clear();
    m_AnimationExSplit = {};
  }
  m_CurAnimationAssetName.clear();
  m_FirstControllerPending = false;
  // A pooled model must not keep playing the controller of the part that wore it last.
  if (m_Animator && m_Animator->runtimeAnimatorController() == m_Aoc)
    m_Animator->set_runtimeAnimatorController({});
  AssetUtility::DestroyAsset(m_Aoc, 0);
  m_Aoc = {};
}

void XAvatarPart::ClearModel() {
  if (!m_Transform) return;
  // The effect goes first, while the bones it is attached to are still there.
  ClearModelEffect();
  ClearAnimation();
  ForgetBones();
  // The model is still in place, so the followers look their bones up against it.
  UpdateFollowers();
  if (m_ParentConstraint) {
    // The constraint component goes to the pool with the model. UpdateParentConstraint returns
    // early for a part without a parent, so a constraint left active would go on pinning the model
    // for such a wearer.
    m_ParentConstraint->constraintActive = false;
    m_ParentConstraint->rotationAtRest = Vector3();
    m_ParentConstraint->translationAtRest = Vector3();
    m_ParentConstraint = {};
  }
  // Told while the transform, renderer and loaded name are still set, so the avatar can still read
  // what is being removed.
  if (XAvatar* avatar = owner()) avatar->OnPartUninstall(self());
  SetReplaceRenderActive(0);
  Material_OnClear();
  ReleaseStarMaterial();
  GiveBack(GopManager::Avatar, &m_Transform->sceneObject(), m_CurAssetName);
  m_Animator = {};
  // The wanted effect belonged to this model. While the bone effect is active, LoadAsset derives a
  // fresh name from the next one.
  m_BoneEffAssetName.clear();
  m_CurAssetName.clear();
  m_Transform = {};
  // Without a model skinnedMeshRenderer returns whatever is held here, which would be a renderer
  // that now belongs to the pool.
  m_BodySkinnedMeshRenderer = {};
  // The followers' look-ups above filled the cache from the outgoing model, which the pool now holds.
  ForgetBones();
}

void XAvatarPart::Clear() {
  m_ScaleFactor = 1;
  visible = true;
  // Runs before the names are emptied below, because the model and effect go back to their pools
  // under their loaded names.
  ClearModel();
  ClearAnimation();
  m_AnimationExName.clear();
  m_CurAssetName.clear();
  m_CurBoneEffAssetName.clear();
  m_AssetName.clear();
  m_BoneEffAssetName.clear();
  m_ParentPartType = -1;
  m_ParentBoneName.clear();
  set_animationAssetName({});
  m_AnimationAssetName.clear();
  Material_OnClear();
}

// --- Animator parameters ---

void XAvatarPart::Anim_SetFloat(int id, float value) {
  if (m_Animator) m_Animator->SetFloat(id, value);
}

void XAvatarPart::Anim_SetInteger(int id, int value) {
  if (m_Transform && m_Animator) m_Animator->SetInteger(id, value);
}

void XAvatarPart::Anim_SetTrigger(int id) {
  if (m_Animator) m_Animator->SetTrigger(id);
}

// --- Interface materials and render replacement ---

void XAvatarPart::SetMaterial(const std::string& /*matName*/) {}

void XAvatarPart::SetUIModelMaterial(const std::string& matName) {
  if (!partMaterialUIModel) partMaterialUIModel = std::make_shared<XAvatarPartMaterial>();
  // Without a model the material object still receives the name, but no scene object to show it
  // on.
  if (m_Transform) partMaterialUIModel->SetupSceneObject(&m_Transform->sceneObject());
  partMaterialUIModel->SetMaterial(matName);
}

void XAvatarPart::ReleaseStarMaterial() {
  // Needs the transform, so ClearModel calls this before it lets go of the model.
  if (m_Transform && partMaterialUIModel) partMaterialUIModel->ClearAll();
}

void XAvatarPart::InitReplaceRenderName(const std::string& src, const std::string& target) {
  m_rpCom = EntityRenderReplace::Get(m_Transform);
  if (m_rpCom) m_rpCom->InitRenderName(src, target);
}

void XAvatarPart::SetReplaceRenderActive(int index) {
  if (m_rpCom) m_rpCom->SetRenderActive(index);
  // Index 0, which ClearModel passes, ends here. Any other index goes on to the avatar's shadow
  // setting, provided the model has a skinned renderer.
  if (index == 0 || !skinnedMeshRenderer()) return;
  if (XAvatar* avatar = owner()) avatar->Quality_OnPartShadowQuality(self(), false);
}

}  // namespace waystone
