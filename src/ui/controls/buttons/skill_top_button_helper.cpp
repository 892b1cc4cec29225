/*
 * Each click flips m_Hide and has Refresh show it; nothing is refreshed at start, so the scene
 * must begin unfolded to match, as the first click folds.
 */
#include "ui/controls/buttons/skill_top_button_helper.h"

#include "engine/canvas/controls/button.h"
#include "engine/tween/transform_tweens.h"

namespace waystone {

void SkillTopButtonHelper::OnStart() {
  GetComponent<Button>()->onClick.Add({this, &SkillTopButtonHelper::OnClick});
}

void SkillTopButtonHelper::OnClick() {
  m_Hide = !m_Hide;
  Refresh();
}

void SkillTopButtonHelper::Refresh() const {
  constexpr float c_Seconds = 0.1f;
  constexpr Vector3 c_FoldedAngles{0, 0, 90};
  if (isTween) {
    if (tweenRect) TransformTweens::AnchorPosition(*tweenRect, m_Hide ? hidePos : showPos, c_Seconds);
    if (m_Arrow) TransformTweens::LocalRotate(*m_Arrow, m_Hide ? arrowHideAngle : arrowShowAngle, c_Seconds);
  } else {
    if (m_ActiveObject) m_ActiveObject->SetActive(!m_Hide);
    // Here arrowHideAngle and arrowShowAngle are not used: folded is 90 degrees about z, unfolded
    // is zero.
    if (m_Arrow) m_Arrow->set_localEulerAngles(m_Hide ? c_FoldedAngles : Vector3::zero);
  }
}

}  // namespace waystone
