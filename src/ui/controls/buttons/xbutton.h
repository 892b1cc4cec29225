#pragma once

#include <unordered_map>

#include "engine/canvas/controls/button.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {

class XButtonGroup;
class XHotSpot;
class XImage;
class XRichText;

/// The button of the screens. It drops clicks that come too fast, and a click selects it like a tab.
class XButton : public Button, public XIEvent {
 public:
  enum class ToggleTransition { None, Fade };
  using OnPointDownEvent = Event<>;

  bool isSelected() const { return m_IsSelected; }
  void set_isSelected(bool value) { SetSelected(value, true); }
  /// `onSelect` fires only for a selection inside a group, and while it is enabled.
  void SetSelected(bool value, bool sendCallback);
  /// Shows whether it is selected.
  void PlayEffect(bool instant);

  /// It is a member while it is enabled.
  Handle<XButtonGroup> group() const { return m_Group; }
  void set_group(Handle<XButtonGroup> group);
  void SetToggleGroup(Handle<XButtonGroup> newGroup, bool setMemberValue);

  /// Transparent unless it is selected.
  Handle<Graphic> selectedGraphic() const { return m_SelectedGraphic; }
  void set_selectedGraphic(Handle<Graphic> graphic);

  /// The text of `labelText`, which is the child "Text" unless another is set.
  std::optional<std::string> label();
  void set_label(std::string text);
  Handle<XImage> btnImage() const;
  /// Of that image.
  std::optional<std::string> spriteAssetName() const;
  void set_spriteAssetName(std::string name);
  /// Gives the label `GrayTextColor` with `isSetGrayChangeColor`, else the colour from before.
  void SetGrayTextColor();

  bool isPress() const { return m_isPress; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void ClearEvent() override;

  /// In real seconds, for the buttons without an interval of their own.
  static inline float m_GlobalButtonIntervalClick = 0.2f;

  Event<> onSelect;
  OnPointDownEvent onPointDown;
  /// Without it a click only fires `onSelect`.
  bool enableSelect = true;
  float intervalClick = 0;
  Handle<XRichText> labelText;
  /// For the scripts' own use.
  Handle<XHotSpot> hotSpot;

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Handle<SceneObject> selectedSceneObject;
  Handle<SceneObject> unSelectedSceneObject;
  /// Whether the selected object pops up.
  bool m_IsSlectImgScale = false;
  /// Whether the two objects are scaled to nothing instead of being deactivated.
  bool m_ZoomSelectSceneObject = false;
  bool isSelectChangeColor = false;
  Color SelectColor = c_Brown;
  bool isSetGrayChangeColor = false;
  Color GrayTextColor = c_Brown;
  bool isSelectChangeScale = false;
  Vector3 SelectScale = Vector3::one;
  /// What is scaled; without it, the button.
  Handle<Transform> changeObjectScale;

 protected:
  void OnEnable() override;
  void OnStart() override { PlayEffect(true); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  static constexpr Color c_Brown{0.38f, 0.18f, 0.02f};

  void InternalToggle();
  Handle<XRichText> FindLabel();
  void ShowObject(Handle<SceneObject> object, bool shown) const;
  void PopSelectedObject();
  void SetTextColor();
  void SetObjScale() const;
  /// Without a colour, returns the text to the one that it had before its first change.
  void Recolor(XRichText& text, std::optional<Color> color);

  Handle<Graphic> m_SelectedGraphic;
  Handle<XButtonGroup> m_Group;
  mutable Handle<XImage> m_BtnImage;
  /// By instance id.
  std::unordered_map<int, Color> m_cacheColors;
  std::weak_ptr<class Tween> m_Pop;
  bool m_IsSelected = false;
  bool m_isPress = false;
  double m_LastClickTime = 0;
};

}  // namespace waystone
