/*
 * Works out a control's state from its interactability and its pressed and hovered flags, and
 * shows it as a tint or a sprite. Pointer handlers and setters store their value through
 * ChangeLook, which then shows the current state with a fade. An inactive control stores values
 * without showing them, and enabling it shows the state at once.
 */
#include "engine/canvas/controls/selectable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/input/events/event_system.h"

namespace waystone {

bool Selectable::IsInteractable() const {
  return m_Interactable && CanvasGroup::EffectOn(transform()).interactable;
}

void Selectable::set_transition(Transition transition) {
  // Has to come before the change: ClearLook goes by the old transition, whose tint or sprite
  // would otherwise stay on the graphic.
  if (isActiveAndEnabled()) ClearLook();
  ChangeLook(m_Transition, transition);
}

void Selectable::set_targetGraphic(Handle<Graphic> graphic) {
  // Gives the old graphic its own look back while it is still the target.
  if (isActiveAndEnabled()) ClearLook();
  ChangeLook(m_TargetGraphic, graphic);
}

void Selectable::Select() {
  if (const Handle<EventSystem> system = EventSystem::current())
    system->SetSelectedSceneObject(sceneObject());
}

// Noted even while the control is not interactable, so the highlight appears once it is again.
void Selectable::OnPointerEnter(PointerEventData&) { ChangeLook(m_IsHovered, true); }
void Selectable::OnPointerExit(PointerEventData&) { ChangeLook(m_IsHovered, false); }

void Selectable::OnPointerDown(PointerEventData& event) {
  if (!Accepts(event)) return;
  ChangeLook(m_IsPressed, true);
  Select();
}

void Selectable::OnPointerUp(PointerEventData& event) {
  // Does not ask whether the control is usable, so that one disabled during a press does not stay
  // pressed.
  if (event.isLeftButton()) ChangeLook(m_IsPressed, false);
}

void Selectable::OnWake() {
  if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  m_IsHovered = m_IsPressed = false;
  // Called directly, because ShowState does nothing for an inactive control.
  ClearLook();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // Comes before the hover, so a control stays pressed when the pointer leaves it with the button
  // held.
  if (m_IsPressed) return SelectionState::Pressed;
  return m_IsHovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::ShowState(bool instant) {
  if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  // The order of both arrays below must be that of SelectionState: Pressed is 2 and takes the
  // third entry.
  const int index = static_cast<int>(state);
  if (m_Transition == Transition::ColorTint && m_TargetGraphic) {
    const std::array tints{m_Colors.normalColor, m_Colors.highlightedColor, m_Colors.pressedColor,
                           m_Colors.disabledColor};
    m_TargetGraphic->CrossFadeColor(At(tints, index), instant ? 0 : m_Colors.fadeDuration);
  } else if (const auto image = m_TargetGraphic.As<ImageGraphic>();
             image && m_Transition == Transition::SpriteSwap) {
    const std::array<Handle<Sprite>, 4> sprites{nullptr, m_Sprites.highlightedSprite, m_Sprites.pressedSprite,
                                                m_Sprites.disabledSprite};
    image->set_overrideSprite(At(sprites, index));
  }
}

void Selectable::ClearLook() {
  if (m_Transition == Transition::ColorTint && m_TargetGraphic) {
    m_TargetGraphic->CrossFadeColor(Color::white, 0);
  } else {
    // The qualified call keeps to the look set here, whatever an override does. Under SpriteSwap,
    // Normal sets a null override sprite.
    Selectable::DoStateTransition(SelectionState::Normal, true);
  }
}

}  // namespace waystone
