#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// A group of trees, with a box collider on the layer "Layer19", that falls when the hero walks
/// into it and stands up again later. Every group looks for the hero, and fells whichever it finds.
class TreesControl : public Component {
 public:
  /// Does nothing for an object that is no tree group.
  static void DaoTa(Transform& hit);

  /// The checks since the group last stood up, from 1.
  int Count = 1;
  // Where, from the hero, the second and third ray go down.
  Vector3 offRight{6, 0, -8};
  Vector3 offLeft{-6, 0, -8};

 private:
  void OnEnable() override;
  void OnUpdate() override;

  void StandUp();
  void Fall();
  void SetBlocking(bool blocks) const;
  void PlayAll(std::string_view state) const;
  void ShowEffects(bool shown) const;

  std::vector<Handle<Animator>> m_TreesAnimations;
  std::vector<Handle<SceneObject>> m_TreesEffs;
  Vector3 startV3;
};

}  // namespace waystone
