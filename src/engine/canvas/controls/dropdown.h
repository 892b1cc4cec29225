#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/text/text_graphic.h"

namespace waystone {

class Toggle;

/// One choice from a list that opens on a click, over everything else.
///
/// The list is a copy of `listTemplate`, an inactive child that holds one Toggle with a text: the pattern of
/// the rows. The toggle's parent is made as high as the rows, and may be the content of a scroll rectangle.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  static constexpr int c_ListSortingOrder = 30000;

  /// The index of the choice; 0 without options.
  int value() const { return Clamp(m_Value, 0, std::max(Count(m_Options) - 1, 0)); }
  void set_value(int index);
  void SetValueWithoutNotify(int index);

  const std::vector<std::string>& options() const { return m_Options; }
  void set_options(std::vector<std::string> options);
  void AddOptions(std::vector<std::string> options);
  void ClearOptions() { set_options({}); }

  /// Shows the choice.
  Handle<TextGraphic> captionText() const { return m_CaptionText; }
  void set_captionText(Handle<TextGraphic> text);

  bool isExpanded() const { return static_cast<bool>(m_List); }
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(PointerEventData& /*event*/) override { Show(); }

  Handle<RectTransform> listTemplate;
  /// Only on a change.
  Event<int> onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowChoice();
  void FillList(RectTransform& list);
  void AddRow(Toggle& pattern, int index);
  void KeepInside(RectTransform& list, const Canvas& root) const;
  SceneObject& MakeBlocker(Canvas& root);

  /// Not clamped while it is disabled, so that a template may give it before the options.
  int m_Value = 0;
  std::vector<std::string> m_Options;
  Handle<TextGraphic> m_CaptionText;
  Handle<SceneObject> m_List;
  /// Lies behind the open list and closes it when it is clicked.
  Handle<SceneObject> m_Blocker;
};

}  // namespace waystone
