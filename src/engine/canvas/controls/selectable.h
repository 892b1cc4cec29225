#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/input/events/handlers.h"
#include "engine/render/textures/sprite.h"

namespace waystone {

/// The tints of a control's states.
struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{0.96f, 0.96f, 0.96f};
  Color pressedColor{0.78f, 0.78f, 0.78f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;
};

/// The sprites that stand in for the image's own. A state without one shows that.
struct SpriteState {
  Ref<Sprite> highlightedSprite, pressedSprite, disabledSprite;
};

/// The base of the controls: it can be hovered, pressed and selected, and shows that on a graphic.
/// A class that overrides a lifecycle step or a handler calls its base's.
class Selectable : public CanvasElement,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  /// Its own flag.
  bool interactable() const { return m_Interactable; }
  void set_interactable(bool interactable) { ChangeLook(m_Interactable, interactable); }
  /// Its own flag, and that of the canvas groups above it.
  bool IsInteractable() const;

  Transition transition() const { return m_Transition; }
  void set_transition(Transition transition);
  /// The graphic on its own object, unless another is set before it wakes.
  Handle<Graphic> targetGraphic() const { return m_TargetGraphic; }
  void set_targetGraphic(Handle<Graphic> graphic);
  ColorBlock colors() const { return m_Colors; }
  void set_colors(ColorBlock colors) { ChangeLook(m_Colors, colors); }
  SpriteState spriteState() const { return m_Sprites; }
  void set_spriteState(SpriteState sprites) { ChangeLook(m_Sprites, std::move(sprites)); }

  /// Makes it the event system's selected object.
  void Select();

  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnSelect(PointerEventData& /*event*/) override {}
  void OnDeselect(PointerEventData& /*event*/) override {}

 protected:
  void OnWake() override;
  void OnEnable() override { ShowState(true); }
  void OnDisable() override;
  void OnParentChanged() override { ShowState(true); }
  void OnCanvasGroupChanged() override { ShowState(false); }

  /// Enabled, active and interactable.
  bool isUsable() const { return isActiveAndEnabled() && IsInteractable(); }
  /// It is usable, and the event is the left button's or a finger's.
  bool Accepts(const PointerEventData& event) const { return event.isLeftButton() && isUsable(); }
  SelectionState currentSelectionState() const;
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  void ShowState(bool instant);
  void ClearLook();
  template <class T>
  void ChangeLook(T& setting, T value) {
    setting = std::move(value);
    ShowState(false);
  }

  bool m_Interactable = true;
  Transition m_Transition = Transition::ColorTint;
  Handle<Graphic> m_TargetGraphic;
  ColorBlock m_Colors;
  SpriteState m_Sprites;
  bool m_IsHovered = false;
  bool m_IsPressed = false;
};

}  // namespace waystone
