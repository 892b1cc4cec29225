#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/slot_map.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// A model's transforms by name, as bone effects and avatar parts look them up.
using BoneMap = SlotMap<std::string, Handle<Transform>>;

/// How many of a bone effect's pieces are shown. The avatar knows it as `XAvatar.EffectQuality`.
/// There is no member 1.
enum class AvatarEffectQuality { None = 0, Low = 2, Mid = 3, High = 4 };

/// Sits on the root of a placed bone-effect template. Each direct child of the root is a piece that
/// rides on the model's bone of the same name (with "_boneeff" taken out); the pieces below them
/// that lie on the particle quality layers are shown by effect quality, and those on
/// "Particle_SHide" only in the interface.
///
/// The template is examined once, at the first attach, before attaching gives every piece the
/// character's layer: a pooled instance keeps what it found. Pieces go back under the root on
/// `UnAttachBone`, which the owner calls before it releases the instance. Main thread only.
class XAvatarBoneEffect : public Component {
 public:
  /// A quality-marked piece and the layer it had when the template was examined.
  struct EffectInfo {
    int layer = 0;
    Handle<SceneObject> go;
  };

  /// Moves each piece under its bone, keeping its local pose, and gives the whole template
  /// `layer`; a piece with no such bone is deactivated.
  void AttachBone(const BoneMap& bones, int layer);
  /// Brings every piece back under the root and clears `isUI`.
  void UnAttachBone();

  AvatarEffectQuality quality() const { return m_Quality; }
  /// A new value runs the quality pass.
  void set_quality(AvatarEffectQuality value);
  /// Applied at the next quality pass.
  bool isUI() const { return m_isUI; }
  void set_isUI(bool value) { m_isUI = value; }

  void OnQualityChange();
  void InitBones();

  std::shared_ptr<BoneMap> m_BoneEffects;
  std::shared_ptr<std::vector<EffectInfo>> m_QualityCtrls;
  Handle<Transform> m_CacheTransform;
  AvatarEffectQuality m_Quality = AvatarEffectQuality::High;

 private:
  void OnDestroy() override;
  void Examine(Transform& child);

  bool m_isUI = false;
};

}  // namespace waystone
