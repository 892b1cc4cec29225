#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Beside a button: each click folds or unfolds a panel, and turns an arrow.
class SkillTopButtonHelper final : public Component {
 public:
  /// With it `tweenRect` slides; without it `m_ActiveObject` is switched.
  bool isTween = false;
  Handle<RectTransform> tweenRect;
  Vector2 hidePos;
  Vector2 showPos;
  Vector3 arrowHideAngle;
  Vector3 arrowShowAngle;
  Handle<RectTransform> m_Arrow;
  Handle<SceneObject> m_ActiveObject;

 private:
  void OnStart() override;

  void OnClick();
  void Refresh() const;

  bool m_Hide = false;
};

}  // namespace waystone
