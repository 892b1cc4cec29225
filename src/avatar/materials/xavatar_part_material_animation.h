#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/objects/scene_object.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/shading/material.h"

namespace waystone {

class XAvatarPart;

/// The material side of an avatar part's timed looks: a fade switches its materials to alpha
/// blending, a dissolve or soul-out puts an effect material in place of the skin's own, invisibility
/// replaces every material, frozen and paralysis switch a shader feature on. The shader properties
/// of those looks are written by the avatar into the part's property blocks; this component only
/// changes materials, and for fades and dissolves waits out the look's time and then hides or
/// removes the part or puts its own materials back.
///
/// It sits on the root of the part's model and is reached through the part's `materialAnimation`.
/// The materials it finds at its first look are recorded once, and every later look starts by
/// restoring them. The part's clean-up calls `Clear`, which also undoes invisibility and forgets the
/// records, so that a pooled model serves its next character with that character's own materials.
/// It never runs per frame. Main thread only.
class XAvatarPartMaterialAnimation : public Component {
 public:
  /// The look whose material changes wait to be restored.
  enum class AnimType { Node = 0, Fade = 1, Dissolve = 2, Frozen = 3, Paralysis = 4 };

  /// One material of the part as it was found, with what a fade changes on it.
  struct MaterialInfo {
    Handle<SkinnedMeshRenderer> renderer;
    Ref<Material> material;
    int queue = 0;
    float srcBlend = 0;
    float dstBlend = 0;
    bool isAlphaTest = false;
  };

  static const PropertyId _SrcBlend_ID;
  static const PropertyId _DstBlend_ID;
  static const PropertyId _MainTex_ID;
  static const PropertyId _BaseColor_ID;

  /// Records the body, then the hair, then the face materials; only the first call of the
  /// component's life (since the last `Clear`) does anything.
  void InitMaterialInfo(bool isHair, bool isFace);
  /// Undoes the pending fade or dissolve and returns to `Node`.
  void ResetMaterial();
  /// `value` > 0 fades in, else out; after `time` + `delay` seconds of game time the materials come
  /// back, and a part that faded out is hidden, or with `removePart` unloaded.
  void Fade(float value, float time, float delay, bool removePart);
  /// "_BaseColor" alpha: of the body block for a negative index, else of that recorded material.
  void SetBaseColorAlpha(float alpha, int materialIndex, bool isResetMaterial);
  /// Shows "DissolveEffect" on one body material, or on all for a negative index.
  void Dissolve(float value, float time, float delay, int materialIndex);
  /// As Dissolve with "SoulOutEffect"; it stays until the next look restores the materials.
  void SoulOut(float value, float time, float delay, int materialIndex);
  void Frozen(bool sign);
  void Paralysis(bool sign);
  /// "InvisibleEffect" alone on every renderer; only `Invisible(false)` or `Clear` undoes it.
  void Invisible(bool sign);
  /// Puts back the body renderer's own materials and their textures after a dissolve.
  void ResetDissolveAfterMaterial();
  /// Stops the routines, restores every material and drops the records and the part.
  void Clear();

  Routine FadeRoutine(float value, float time, float delay, bool removePart);
  Routine DissolveRoutine(float value, float time, float delay, int materialIndex);

  /// The part served; set by the part's getter. Empty once the part is gone.
  std::weak_ptr<XAvatarPart> part;

  bool m_IsInitMaterialInfo = false;
  AnimType m_AnimType = AnimType::Node;
  std::vector<MaterialInfo> m_MaterialInfos;
  /// The body renderer's own materials, kept by a dissolve or soul-out.
  std::optional<std::vector<Ref<Material>>> m_materials;
  /// What a dissolve or soul-out of several materials shows.
  std::optional<std::vector<Ref<Material>>> m_dissMaterials;
  /// The "_MainTex" of each of the body renderer's own materials.
  std::optional<std::vector<Ref<Texture>>> m_textures;

 private:
  void OnDestroy() override;
  void RestoreOwnMaterials();
  void ShowPart(bool shown);
  /// Only on an active object, where routines run.
  void StartWaiting(Routine routine);
  /// What Dissolve and SoulOut share once they have decided to go on.
  bool ShowEffectMaterials(const char* effectName, Handle<Texture> firstTexture, int materialIndex);
  void DropEffectArrays();
  void RestoreRecordedMaterials();
  bool IsRecorded(const Handle<SkinnedMeshRenderer>& renderer) const;
  void SetCharacterEffect(PropertyId feature, bool sign);
  std::shared_ptr<XAvatarPart> Part() const { return part.lock(); }

  bool m_IsInvisible = false;
  /// What the renderers that came after the capture showed before invisibility hid them.
  using Unrecorded = std::vector<std::pair<Handle<SkinnedMeshRenderer>, std::vector<Ref<Material>>>>;
  Unrecorded m_UnrecordedMaterials;
};

}  // namespace waystone
