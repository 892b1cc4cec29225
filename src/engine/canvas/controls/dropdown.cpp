/*
 * Opens a list by copying the template, adding one toggle per option and laying an invisible
 * button over the rest of the canvas. Show makes both objects and Hide destroys them; m_List alone
 * tells whether the dropdown is open. A click on a row closes the list and goes through set_value,
 * while a click on the blocker only closes it. Changes of the choice, the options or the caption
 * end in ShowChoice, which clamps the index and writes the text while the dropdown is enabled.
 */
#include "engine/canvas/controls/dropdown.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/hits/graphic_raycaster.h"
#include "engine/canvas/hits/rect_utility.h"

namespace waystone {
namespace {

void BringToFront(SceneObject& object, const Canvas& home, int sortingOrder) {
  Canvas& canvas = object.GetOrAddComponent<Canvas>();
  canvas.set_overrideSorting(true);
  canvas.set_sortingLayer(home.sortingLayer());
  canvas.set_sortingOrder(sortingOrder);
  object.GetOrAddComponent<GraphicRaycaster>();
}

}  // namespace

void Dropdown::set_value(int index) {
  const int before = value();
  SetValueWithoutNotify(index);
  // Compares clamped values: with three options and the last one chosen, setting 7 gives 2 again
  // and invokes nothing.
  if (value() != before) onValueChanged.Invoke(value());
}

void Dropdown::SetValueWithoutNotify(int index) {
  m_Value = index;
  ShowChoice();
}

void Dropdown::set_options(std::vector<std::string> options) {
  m_Options = std::move(options);
  // The rows of an open list were made from the old options, so it has to go.
  Hide();
  ShowChoice();
}

void Dropdown::AddOptions(std::vector<std::string> options) {
  options.insert(options.begin(), m_Options.begin(), m_Options.end());
  set_options(std::move(options));
}

void Dropdown::set_captionText(Handle<TextGraphic> text) {
  m_CaptionText = text;
  ShowChoice();
}

void Dropdown::ShowChoice() {
  if (!isActiveAndEnabled()) return;
  m_Value = value();
  if (m_CaptionText) m_CaptionText->set_text(m_Options.empty() ? "" : m_Options[m_Value]);
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  ShowChoice();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) Show();
}

void Dropdown::Show() {
  const Canvas* canvas = Canvas::Above(transform());
  if (isExpanded() || !isUsable() || !canvas || m_Options.empty()) return;
  const Handle<Toggle> pattern = listTemplate ? listTemplate->GetComponentInChildren<Toggle>(true) : nullptr;
  // The toggle may not be the template itself, because the rows are added to the toggle's parent,
  // which must lie inside the list.
  if (!pattern || &pattern->transform() == listTemplate.Get() || !pattern->transform().parent()->asRect()) {
    throw Error("the drop-down \"{0}\" needs a list template with a toggle in it", name());
  }
  SceneObject& list = SceneObject::Instantiate(listTemplate->sceneObject(), listTemplate->parent());
  m_List = list;
  list.set_name("Dropdown List");
  list.SetActive(true);
  BringToFront(list, *canvas, c_ListSortingOrder);
  FillList(*list.transform().asRect());
  KeepInside(*list.transform().asRect(), canvas->rootCanvas());
  m_Blocker = MakeBlocker(canvas->rootCanvas());
  BringToFront(*m_Blocker, *canvas, c_ListSortingOrder - 1);
}

void Dropdown::Hide() {
  // The handles are emptied first, so isExpanded is already false while the parts are being taken
  // down.
  for (const Handle<SceneObject> part : {std::exchange(m_List, nullptr), std::exchange(m_Blocker, nullptr)}) {
    if (part) part->SetActive(false);
    Destroy(part);
  }
}

void Dropdown::FillList(RectTransform& list) {
  Toggle& pattern = *list.GetComponentInChildren<Toggle>(true);
  RectTransform& rows = *pattern.transform().parent()->asRect();
  const float height = pattern.rectTransform().rect().height * static_cast<float>(m_Options.size());
  for (int index = 0; index < Count(m_Options); ++index) AddRow(pattern, index);
  pattern.sceneObject().SetActive(false);
  rows.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);

  const Handle<ScrollRect> scroll = list.GetComponentInChildren<ScrollRect>();
  if (!scroll) return;
  // Shrinks the list when its rows do not fill the view: five rows of 20 in a view of 150 leave 50
  // to cut off.
  const float unused = std::max(scroll->viewRect().rect().height - height, 0.0f);
  list.set_sizeDelta(list.sizeDelta() - Vector2(0, unused));
  // Scrolls to the choice, with 1 for the first row and 0 for the last: the second of five gives 1
  // - 0.25 = 0.75.
  scroll->set_verticalNormalizedPosition(
      1 - InverseLerp(0, static_cast<float>(Count(m_Options) - 1), static_cast<float>(value())));
}

void Dropdown::AddRow(Toggle& pattern, int index) {
  SceneObject& row = SceneObject::Instantiate(pattern.sceneObject(), pattern.transform().parent());
  row.set_name(Format("Item {0}", index));
  row.SetActive(true);
  if (const Handle<TextGraphic> label = row.GetComponentInChildren<TextGraphic>())
    label->set_text(At(m_Options, index));

  Toggle& toggle = *row.GetComponent<Toggle>();
  RectTransform& rect = toggle.rectTransform();
  // Read before the anchors move, since the height of a stretched row depends on them.
  const float height = rect.rect().height;
  rect.set_anchorMin({rect.anchorMin().x, 1});
  rect.set_anchorMax({rect.anchorMax().x, 1});
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
  // Measured down from the parent's top edge to the row's pivot: with a height of 20 and a pivot
  // of 0.5, row 0 lies at -10 and row 2 at -50.
  rect.set_anchoredPosition(
      {rect.anchoredPosition().x, -height * (static_cast<float>(index + 1) - rect.pivot().y)});

  toggle.SetIsOnWithoutNotify(index == value());
  // Hiding comes first, so listeners of onValueChanged find the dropdown closed.
  toggle.onValueChanged.Add({this, [this, index](bool) {
                               Hide();
                               set_value(index);
                             }});
}

// A list that would leave the canvas at the bottom opens upward.
void Dropdown::KeepInside(RectTransform& list, const Canvas& root) const {
  const RectTransform& screen = root.rectTransform();
  if (!list.IsChildOf(screen)) return;
  if (RectUtility::Transformed(list.rect(), RectUtility::ToAncestor(list, screen)).y >= screen.rect().y)
    return;
  const Vector2 min = list.anchorMin(), max = list.anchorMax();
  // Mirrors the list vertically in its parent, which swaps the roles of min and max: anchors 0 and
  // 0 with pivot 1 and offset -2 become 1 and 1 with pivot 0 and offset 2.
  list.set_anchorMin({min.x, 1 - max.y});
  list.set_anchorMax({max.x, 1 - min.y});
  list.set_pivot({list.pivot().x, 1 - list.pivot().y});
  list.set_anchoredPosition(Scale(list.anchoredPosition(), {1, -1}));
}

SceneObject& Dropdown::MakeBlocker(Canvas& root) {
  SceneObject& blocker = SceneObject::Create("Blocker", root.transform());
  blocker.set_layer(sceneObject().layer());
  Graphic& sheet = blocker.AddComponent<Graphic>();
  sheet.set_color(Color::clear);
  sheet.rectTransform().set_anchorMin(Vector2::zero);
  sheet.rectTransform().set_anchorMax(Vector2::one);
  sheet.rectTransform().SetOffsets(Vector2::zero, Vector2::zero);
  blocker.AddComponent<Button>().onClick.Add({this, &Dropdown::Hide});
  return blocker;
}

}  // namespace waystone
