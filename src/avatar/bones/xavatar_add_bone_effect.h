#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/bones/xavatar_bone_effect.h"
#include "engine/canvas/canvas.h"
#include "engine/render/renderers/renderer.h"

namespace waystone {

/// Gives a model that no avatar assembles, typically one shown in the interface, its bone effect:
/// loads the template by name (by default the model's own name with "_BoneEffs"), places it under
/// the model, builds the model's bone map, draws the effect after the model and sorts its renderers
/// above the canvas the model lies on, and hands the pieces to the template's `XAvatarBoneEffect`.
///
/// Loading starts when it is enabled and when a new name is set, and tries once: a name set while a
/// load runs is taken up by the next setting or enable. Instances go back to the "AvatarEffect"
/// pool. Main thread only.
class XAvatarAddBoneEffect : public Component {
 public:
  const std::string& boneEffAssetName() const { return m_BoneEffAssetName; }
  /// Empty removes the effect; another name loads it.
  void set_boneEffAssetName(const std::string& value);

  void ActivedLoadRoutine();
  void ClearModelEffect();
  void UpdateEffectConstraint();
  void UpdateOrder(Transform& ts);
  static void ClearOrder(const std::vector<Handle<Renderer>>* renderers);
  /// The canvas on its object or above it, kept while it lives.
  Handle<Canvas> canvas();

  Routine LoadAsset();
  Routine LoadModelEffect();

  Handle<Transform> boneEffecTransform;
  Handle<XAvatarBoneEffect> boneEffectComponent;
  std::string curBoneEffAssetName;
  std::string m_BoneEffAssetName;
  Routine loadRoutine;
  std::shared_ptr<BoneMap> allBone;
  /// Added to the canvas's sorting order.
  int sortingOrder = 0;
  /// Handed to the bone-effect component.
  bool isUI = true;
  Handle<Canvas> m_Canvas;

 private:
  void OnEnable() override { ActivedLoadRoutine(); }
  void OnDisable() override;
  void OnDestroy() override;
  void CollectBones();
  void ClearOrderBelow();
};

}  // namespace waystone
