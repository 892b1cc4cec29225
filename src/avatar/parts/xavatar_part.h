#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/slot_map.h"
#include "engine/objects/scene_object.h"
#include "engine/render/shading/property_block.h"

namespace waystone {

class Animator;
class AnimatorOverrideController;
class EntityRenderReplace;
class Material;
class ParentConstraint;
class Renderer;
class SkinnedMeshRenderer;
class XAvatar;
class XAvatarAnimationExSplit;
class XAvatarBoneEffect;
class XAvatarPartMaterial;
class XAvatarPartMaterialAnimation;

/// One piece of an avatar: a model (a mount, a weapon, wings, the body skeleton), optionally with an
/// override controller, a bone-effect template whose pieces ride on the model's bones, and a pin to a
/// bone of another part of the same avatar. For each of its three assets it keeps the wanted name,
/// which callers set, and the loaded one; a change of a wanted name queues the part in its avatar,
/// whose load routine then runs `LoadAsset`, which loads exactly what differs.
///
/// Made by XAvatar::AddPart and shared with the scripts; it lives as long as its avatar and does
/// nothing once that is gone. Its models come from and go back to the avatar pools. Main thread only.
class XAvatarPart : public std::enable_shared_from_this<XAvatarPart> {
 public:
  using Materials = std::vector<Ref<Material>>;
  using BoneMap = SlotMap<std::string, Handle<Transform>>;

  XAvatarPart(Handle<XAvatar> xavatar, int partType);
  virtual ~XAvatarPart();
  XAvatarPart(const XAvatarPart&) = delete;
  XAvatarPart& operator=(const XAvatarPart&) = delete;

  /// The extension of authored templates, which bone-effect templates have.
  static constexpr std::string_view c_TemplateExtension = ".tpl";
  /// Models are also templates, as glTF files. Quality suffixes stand in front of either extension.
  static constexpr std::string_view c_ModelExtension = ".glb";

  // --- What it has loaded; written only by the part ---

  Handle<XAvatar> xavatar() const { return m_Xavatar; }
  int partType() const { return m_PartType; }
  /// The model's root; empty while no model is loaded.
  Handle<Transform> transform() const { return m_Transform; }
  Handle<SkinnedMeshRenderer> bodySkinnedMeshRenderer() const { return m_BodySkinnedMeshRenderer; }
  Handle<SkinnedMeshRenderer> hairSkinnedMeshRenderer() const { return m_HairSkinnedMeshRenderer; }
  Handle<SkinnedMeshRenderer> faceSkinnedMeshRenderer() const { return m_FaceSkinnedMeshRenderer; }
  Handle<Transform> boneEffecTransform() const { return m_BoneEffecTransform; }
  Handle<XAvatarBoneEffect> boneEffectComponent() const { return m_BoneEffectComponent; }
  Handle<Animator> animator() const { return m_Animator; }
  Ref<AnimatorOverrideController> aoc() const { return m_Aoc; }
  Handle<ParentConstraint> parentConstraint() const { return m_ParentConstraint; }
  const std::string& curAssetName() const { return m_CurAssetName; }
  const std::string& curAnimationAssetName() const { return m_CurAnimationAssetName; }
  const std::string& curBoneEffAssetName() const { return m_CurBoneEffAssetName; }
  Handle<XAvatarAnimationExSplit> animationExSplit() const { return m_AnimationExSplit; }

  /// The main skinned renderer: without a model the one last found; with one, the first active
  /// skinned renderer below the model while none is held or the held one is disabled.
  Handle<SkinnedMeshRenderer> skinnedMeshRenderer();
  /// Every bone of the model by name, "(Clone)" removed, built on first use; null without a model.
  BoneMap* allBone();

  // --- What it should wear; the setters queue the part ---

  const std::string& assetName() const { return m_AssetName; }
  /// Empty unloads the model at once.
  void set_assetName(const std::string& value);
  const std::string& boneEffAssetName() const { return m_BoneEffAssetName; }
  /// Empty removes the bone effect at once.
  void set_boneEffAssetName(const std::string& value);
  const std::string& animationAssetName() const { return m_AnimationAssetName; }
  /// Empty removes the controller at once.
  void set_animationAssetName(const std::string& value);
  const std::string& animationExName() const { return m_AnimationExName; }
  /// With a model, picks the controller of that variant; without one only stores it.
  void set_animationExName(const std::string& value);
  bool boneEffectActive() const { return m_BoneEffectActive; }
  void set_boneEffectActive(bool value);
  float scaleFactor() const { return m_ScaleFactor; }
  void set_scaleFactor(float value);
  int parentPartType() const { return m_ParentPartType; }
  /// Applied by the next UpdateParentConstraint.
  void set_parentPartType(int value) { m_ParentPartType = value; }
  const std::string& parentBoneName() const { return m_ParentBoneName; }
  void set_parentBoneName(const std::string& value) { m_ParentBoneName = value; }
  bool isNeedShadow() const { return m_isNeedShadow; }
  void set_isNeedShadow(bool value) { m_isNeedShadow = value; }

  /// Set by interface avatars on parts whose world pose is pinned; the part does not read it.
  bool isStaticUI = false;
  /// Wanted visibility.
  bool visible = true;

  // --- Loading ---

  void SetDirty();
  /// One pass that loads whatever differs, and ends.
  virtual Routine LoadAsset();
  virtual void OnSkeletonComplete();
  virtual void InvokePartComplete();
  /// Whether every wanted name is empty or loaded.
  virtual bool IsLoadComplete() const;
  /// Removes the model, its controller and bone effect; the wanted names stay.
  virtual void ClearModel();
  virtual void OnVisible();
  /// Empties the part: models and names.
  virtual void Clear();
  virtual void GetBodyMaterials(Materials& list);
  virtual void GetHairMaterials(Materials& list);
  virtual void GetFaceMaterials(Materials& list);

  void UpdateScale();
  void UpdateParentConstraint();
  void UpdateEffectConstraint();
  void SetVisible(bool value);
  void ClearModelEffect();
  void ClearAnimation();

  /// In the full bone map; null without a model.
  Handle<Transform> GetBone(const std::string& name);
  /// The bone that the full bone map has under `name`, or a relative path below the model root.
  /// Before the map is built: a direct child or path of the model root, else the bone the map would
  /// hold at any depth; a found one is remembered.
  Handle<Transform> GetBoneOther(const std::string& name);
  static void GetRendererMaterials(Handle<Renderer> renderer, Materials& list);

  void Anim_SetFloat(int id, float value);
  void Anim_SetInteger(int id, int value);
  void Anim_SetTrigger(int id);

  /// Has no effect.
  void SetMaterial(const std::string& matName);
  /// Shows one loaded material on every renderer of an interface model.
  void SetUIModelMaterial(const std::string& matName);
  void ReleaseStarMaterial();
  void InitReplaceRenderName(const std::string& src, const std::string& target);
  void SetReplaceRenderActive(int index);

  // Hooks that nothing calls.
  void Component_OnModelClear() { SetReplaceRenderActive(0); }
  void Component_OnModelLoadComplete() {}
  void Material_OnLoadComplete() { Material_RefreshMaterialPropertyBlock(); }

  // --- Material states ---

  /// Each made empty on first use; it lives as long as the part.
  MaterialPropertyBlock& bodyMaterialPropertyBlock();
  MaterialPropertyBlock& hairMaterialPropertyBlock();
  MaterialPropertyBlock& faceMaterialPropertyBlock();
  /// Null until first used.
  MaterialPropertyBlock* Material_BodyMaterialPropertyBlock() const { return m_BodyBlock.get(); }
  MaterialPropertyBlock* Material_HairMaterialPropertyBlock() const { return m_HairBlock.get(); }
  MaterialPropertyBlock* Material_FaceMaterialPropertyBlock() const { return m_FaceBlock.get(); }
  /// Lays the blocks that exist over their renderers again.
  void Material_RefreshMaterialPropertyBlock();
  void Material_ClearMaterialPropertyBlockBody();
  void Material_ClearMaterialPropertyBlockHair();
  void Material_ClearMaterialPropertyBlockFace();
  /// Stops and resets the timed material animations and empties the three blocks.
  void Material_OnClear();

  // Timed material changes, handed to the model's material animation component.
  Handle<XAvatarPartMaterialAnimation> materialAnimation();
  Handle<XAvatarPartMaterialAnimation> Material_Animation() const { return m_MaterialAnimation; }
  void Material_FadeAnimation(float value, float time, float delay, bool removePart);
  void Material_SetBaseColorAlpha(float alpha, int materialIndex, bool isResetMaterial);
  void Material_DissolveAnimation(float value, float time, float delay, int materialIndex);
  void Material_SoulOutAnimation(float value, float time, float delay);
  void Material_FrozenAnimation(bool sign);
  void Material_ParalysisAnimation(bool sign);
  void Material_InvisibleAnimation(bool sign);

  static inline const PropertyId _MultiColorEnabled_ID{"_MultiColorEnabled"};

 protected:
  template <class>
  friend struct Bindings;
  friend class XAvatar;

  /// Its avatar, or null once that is gone.
  XAvatar* owner() const;
  std::shared_ptr<XAvatarPart> self() { return shared_from_this(); }
  /// The name of the avatar's object, for the logs.
  std::string avatarName() const;
  /// A template's instance from the pool of that name, or empty.
  Handle<SceneObject> TakeFromPool(const char* pool, const std::string& name) const;
  /// Into the pool of that name, or destroyed without a name.
  static void GiveBack(const char* pool, Handle<SceneObject> instance, const std::string& name);
  /// Every part of the avatar that follows a bone of this one.
  void UpdateFollowers();
  /// Drops the full bone map and empties the look-up cache.
  void ForgetBones();
  /// The bone-effect template of the loaded model.
  std::string DerivedBoneEffectName() const;

  Routine LoadModel();
  Routine LoadModelAnimaton();
  Routine LoadModelEffect();
  void InstallModel(const std::string& name);

  Handle<XAvatar> m_Xavatar;
  int m_PartType;
  Handle<SkinnedMeshRenderer> m_BodySkinnedMeshRenderer;
  Handle<SkinnedMeshRenderer> m_HairSkinnedMeshRenderer;
  Handle<SkinnedMeshRenderer> m_FaceSkinnedMeshRenderer;
  Handle<Transform> m_BoneEffecTransform;
  Handle<XAvatarBoneEffect> m_BoneEffectComponent;
  Handle<Animator> m_Animator;
  Ref<AnimatorOverrideController> m_Aoc;
  Handle<Transform> m_Transform;
  Handle<ParentConstraint> m_ParentConstraint;
  std::string m_CurBoneEffAssetName;
  std::string m_CurAnimationAssetName;
  std::string m_CurAssetName;

 public:
  // Raw fields, for scripts that set them without side effects.
  Handle<XAvatarAnimationExSplit> m_AnimationExSplit;
  std::shared_ptr<XAvatarPartMaterial> partMaterialUIModel;
  int m_ParentPartType = -1;
  float m_ScaleFactor = 1;
  std::string m_ParentBoneName;
  bool m_isNeedShadow = true;

 protected:
  std::shared_ptr<BoneMap> _allBone;
  std::shared_ptr<BoneMap> _allBoneOther;
  std::string m_AssetName;
  std::string m_BoneEffAssetName;
  std::string m_AnimationAssetName;
  std::string m_AnimationExName;
  bool m_BoneEffectActive = false;
  Handle<EntityRenderReplace> m_rpCom;
  std::unique_ptr<MaterialPropertyBlock> m_BodyBlock;
  std::unique_ptr<MaterialPropertyBlock> m_HairBlock;
  std::unique_ptr<MaterialPropertyBlock> m_FaceBlock;
  Handle<XAvatarPartMaterialAnimation> m_MaterialAnimation;
  /// Whether the model now loaded has been reported complete.
  bool m_CompleteReported = false;
  /// A first controller is installed and its part is reported a frame later; a loader stopped in
  /// between leaves the report to the next pass.
  bool m_FirstControllerPending = false;
};

}  // namespace waystone
