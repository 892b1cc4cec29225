/*
 * Moves a knob between two stored local positions to show the toggle's state. OnStart has to run
 * first, since SetPos and PlayEffect only read the ends it measured.
 */
#include "ui/controls/toggles/xtoggle.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace waystone {

void XToggle::OnStart() {
  Toggle::OnStart();
  if (!m_MoveSceneObject) return;
  EndVec3 = KnobPositionAtAnchor({1, 0.5f});
  // With a track 200 wide, its pivot central, and a knob 40 wide, the ends come out at 60 and
  // -100.
  EndVec3.x -= m_MoveSceneObject->rect().width;
  StartVec3 = KnobPositionAtAnchor({0, 0.5f});
  SetPos();
}

// Measures by really moving the knob, so the caller must place it again afterwards.
Vector3 XToggle::KnobPositionAtAnchor(Vector2 anchor) const {
  RectTransform& knob = *m_MoveSceneObject;
  knob.set_anchorMin(anchor);
  knob.set_anchorMax(anchor);
  knob.set_anchoredPosition({0, 0});
  return knob.localPosition();
}

void XToggle::OnDestroy() {
  Toggle::OnDestroy();
  ClearEvent();
}

void XToggle::OnPointerClick(PointerEventData& event) {
  if (!enabledSelect) {
    FireGuarded(onInvalidSelect);
    return;
  }
  Toggle::OnPointerClick(event);
  // Listeners run by the base click may destroy this toggle.
  if (!isDestroyed()) PlayEffect();
}

void XToggle::SetPos() {
  if (m_MoveSceneObject) m_MoveSceneObject->set_localPosition(isOn() ? EndVec3 : StartVec3);
}

void XToggle::PlayEffect() {
  if (!m_MoveSceneObject) return;
  TransformTweens::LocalMove(*m_MoveSceneObject, isOn() ? EndVec3 : StartVec3, c_SlideSeconds)
      ->SetEase(Ease::InQuint);
}

}  // namespace waystone
