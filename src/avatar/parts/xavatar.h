#pragma once

#include <memory>
#include <optional>
#include <string>

#include "avatar/bones/xavatar_bone_effect.h"
#include "core/collections/dictionary_ext.h"
#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/objects/scene_object.h"
#include "engine/render/shading/property_block.h"

namespace waystone {

class XAvatarPart;
class XProjShadow;

/// Turns a set of part names into one character: a body skeleton with its skins, and the pieces
/// attached to its bones (mount, weapons, wings, tail). It sits on the character's skin node and owns
/// one part for each part type it is given. Setting a part's names queues the part; one load routine
/// for each avatar loads the queued parts one at a time, in the order in which they were first
/// queued, and tells the owner through `onPartComplete` when a part has all it wants.
///
/// Parts are shared objects that live as long as the avatar; holding one past it is safe, but a part
/// of a destroyed avatar loads nothing. Callbacks are guarded: what they throw is logged and the
/// avatar goes on. Main thread only.
class XAvatar : public Component {
 public:
  enum class AvatarType { UI = 0, Scene = 1 };
  enum class ShaderBlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };
  enum class SkinQuality { Normal = 0, Low = 1, High = 2 };
  enum class MaterialQuality { Low = 0, Normal = 1 };
  using EffectQuality = AvatarEffectQuality;
  enum class ShadowQuality { None = 0, Low = 1, Mid = 2, High = 3 };

  using Part = std::shared_ptr<XAvatarPart>;
  /// By part type, in the order of adding.
  using PartMap = DictionaryExt<int, Part>;

  // The part types that the scripts may renumber. The avatar itself reads only the first two.
  static inline int bodyType = 0;
  static inline int mountType = 3;
  static inline int wingsType = 6;
  static inline int jianjiaType = 9;
  static inline int tailType = 11;
  static inline int headwearType = 12;
  static inline int body2Type = 14;
  static inline int scoopType = 15;

  /// Scratch of the material states, shared by all avatars: what an operation leaves unwritten keeps
  /// the last value any avatar put there.
  static inline Vector4 s_temp_v4;

  // Shader property ids of the material states.
  static inline const PropertyId _Color_ID{"_Color"};
  static inline const PropertyId _RepColor_ID{"_RepColor"};
  static inline const PropertyId _MultiColorR_ID{"_MultiColorR"};
  static inline const PropertyId _MultiColorG_ID{"_MultiColorG"};
  static inline const PropertyId _MultiColorB_ID{"_MultiColorB"};
  static inline const PropertyId _MultiColorEnabled_ID{"_MultiColorEnabled"};
  static inline const PropertyId _RimColor_ID{"_RimColor"};
  static inline const PropertyId _GrayColor{"_GrayColor"};
  static inline const PropertyId _SetGrayColor{"_SetGrayColor"};
  static inline const PropertyId _HitRimParameter_ID{"_HitRimParameter"};
  static inline const PropertyId _FadeParameter_ID{"_FadeParameter"};
  static inline const PropertyId _DissolveParameter_ID{"_DissolveParameter"};
  static inline const PropertyId _LightCameraDir_ID{"_LightCameraDir"};
  static inline const PropertyId _LightDir_ID{"_LightDir"};
  static inline const PropertyId _EnabledCustomLight_ID{"_EnabledCustomLight"};
  static inline const PropertyId _FrozenParameter_ID{"_FrozenParameter"};
  static inline const PropertyId _PerifactionParameter_ID{"_PerifactionParameter"};
  static inline const PropertyId _SrcBlend_ID{"_SrcBlend"};
  static inline const PropertyId _DstBlend_ID{"_DstBlend"};
  static inline const PropertyId _Mode_ID{"_Mode"};
  static inline const PropertyId _ZWrite_ID{"_ZWrite"};
  static inline const PropertyId _1st_PlanShadowDir{"_1st_PlanShadowDir"};
  static inline const PropertyId _2st_PlanShadowDir{"_2st_PlanShadowDir"};
  static inline const PropertyId _3st_PlanShadowInt{"_3st_PlanShadowInt"};

  // --- Parts and the load queue ---

  /// Null until the first AddPart.
  const std::shared_ptr<PartMap>& avatarParts() const { return m_AvatarParts; }
  /// Null until the first SetPartDirty. Its order is the load order.
  const std::shared_ptr<PartMap>& waitLoadParts() const { return m_WaitLoadParts; }
  /// Its own transform, which every part model and bone effect hangs from. Empty before it wakes.
  Handle<Transform> cacheTransform() const { return m_CacheTransform; }
  /// The running load routine; empty when none is known to run.
  const Routine& loadRoutine() const { return m_LoadRoutine; }
  int instanceId() const { return m_InstanceId; }

  /// The part of that type, made when missing: the body part for `bodyType`.
  Part AddPart(int type);
  /// Null when there is none.
  Part GetPart(int type) const;
  /// Queues the part of that type, once; a type already queued keeps its place. A type without a
  /// part is ignored.
  void SetPartDirty(int type);
  void ActivedLoadRoutine();
  /// Stops loading and empties every part; the parts stay, and so do the quality settings.
  void Clear();
  /// Unloads every part's models but keeps what each should wear, and queues them all again.
  void FakeClear();
  /// For one part type, or every part with -1.
  void SetPartVisible(int partType, bool visible);
  void SetPartEffectVisible(int partType, bool visible);

  // What parts report.
  void OnPartComplete(const Part& part);
  void OnPartUninstall(const Part& part);
  void OnPartParticle(const Part& part, bool value);

  /// The shadows of the world or of the interface, by `avatarType`; may be empty.
  Handle<XProjShadow> GetProjShadow() const;

  Callback<void(Part)> onPartComplete;
  Callback<void(Part)> onPartUninstall;
  Callback<void(Part, bool)> onPartParticle;
  /// For part renderers; -1 takes the layer of its own object.
  int layer = -1;
  AvatarType avatarType = AvatarType::Scene;
  /// Written into the materials with the material quality.
  bool useLightCameraDir = false;

  /// `layer`, or its own object's layer for -1.
  int renderLayer() const;

  // --- Quality ---

  SkinQuality skinQuality() const { return m_SkinQuality; }
  void set_skinQuality(SkinQuality value);
  MaterialQuality materialQuality() const { return m_MaterialQuality; }
  void set_materialQuality(MaterialQuality value);
  EffectQuality effectQuality() const { return m_EffectQuality; }
  void set_effectQuality(EffectQuality value);
  ShadowQuality shadowQuality() const { return m_ShadowQuality; }
  void set_shadowQuality(ShadowQuality value);
  float shadowScale() const { return m_shadowScale; }
  void set_shadowScale(float value);

  /// The variant of a model or skin name for the skin quality, when the asset exists. Returns
  /// whether it differs from `assetName`; `result` is the name to use.
  bool Quality_GetAssetName(const std::string& assetName, std::string& result) const;
  void Quality_OnSkinQualityChange();
  void Quality_OnMountQualityChange();
  /// One part, or every part when null.
  void Quality_OnMaterialQualityChange(const Part& part = nullptr);
  void Quality_PartMaterialQualityChange(const Part& part);
  void Quality_OnEffectQualityChange();
  /// One part, or every part when null. The scale is accepted and not used.
  void Quality_OnShadowQualityChange(const Part& part = nullptr, bool isRemove = false,
                                     float shadowScale = 8);
  void Quality_OnPartShadowQuality(const Part& part, bool isRemove = false);
  /// Stops the part taking part in avatar-wide shadow changes, and removes or adds its casters.
  void SetPartShadowVisible(const Part& part, bool hide);
  void Quality_OnPartComplete(const Part& part);
  void Quality_OnPartUninstall(const Part& part);
  /// The level the shadow service takes for a shadow quality.
  static int ShadowLevelOf(ShadowQuality quality);

  // --- Material states, written into the parts' property blocks ---

  void Material_SetMulityColors(Color color1, Color color2, Color color3);
  void Material_SetHitRim(Color color, float time);
  void Material_SetAlpha(float alpha, int materialIndex, bool isResetMaterial);
  void Material_SetFade(float value, float time, float delay, int partType, bool removePart);
  void Material_SetRenderModel(int model);
  void Material_SetPerifaction(float value, float time);
  /// `sign` is not read; the texture reaches the renderer at the next refresh.
  void Material_SetPerifaction(bool sign);
  void Material_SetDissolve(float value, float time, float delay, int materialIndex);
  void Material_SetSoulOut(float value, float time, float delay);
  void Material_SetFrozen(float baseHeight, float endHeight, float time, bool sign);
  /// `_GlobelMaskR` is accepted and not used.
  void Material_SetFrozen2(float time, float delay, float _GlobelMaskR, const std::string& _RimLightColor,
                           float _RimLight_Power, float _RimLight_InsideMask, float _Tweak_RimLightMaskLevel);
  void Material_SetParalysis(bool sign);
  void Material_SetInvisible(bool sign);
  void Material_SetHairColor(Color color);
  void Material_SetGrayColor(Color color, bool isOn);
  /// `color` is packed ARGB.
  void Skin_SetGrayColor(uint32_t color, bool isOn);
  /// Euler angles in degrees.
  void Material_SetLightDir(float x, float y, float z, bool enabled);
  void Material_SetPlanShadowDir(float x, float y, float z);

 private:
  template <class>
  friend struct Bindings;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Routine LoadRoutine(int generation);
  /// Stops the loader and what it has nested, and empties the queue.
  void StopLoading();
  /// The body part, when there is one.
  Part BodyPart() const;
  /// The timed window of the material states into `s_temp_v4`.
  static void SetTimedWindow(float value, float time, float delay);

  std::shared_ptr<PartMap> m_AvatarParts;
  std::shared_ptr<PartMap> m_WaitLoadParts;
  Handle<Transform> m_CacheTransform;
  Routine m_LoadRoutine;
  /// The loader that runs, whether or not `m_LoadRoutine` still knows of it: disabling and
  /// FakeClear forget the handle but let the loader go on, and no second one starts beside it.
  Routine m_Loader;
  /// Counts the loaders stopped; one that is no longer the latest stops at its next step.
  int m_LoaderGeneration = 0;
  int m_InstanceId = 0;

  SkinQuality m_SkinQuality = SkinQuality::Normal;
  MaterialQuality m_MaterialQuality = MaterialQuality::Normal;
  EffectQuality m_EffectQuality = EffectQuality::High;
  ShadowQuality m_ShadowQuality = ShadowQuality::None;
  float m_shadowScale = 0;
};

}  // namespace waystone
