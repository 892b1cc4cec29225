/*
 * Holds the helpers for points, rectangles, visibility, events and text. The point conversions go
 * through the interface camera, looked up anew on each call, and `GetWorldPointToLocalPoint`
 * builds on `GetScreenToLocalPoint`. The helpers keep no state of their own: each acts at once on
 * the node, control or text it is given.
 */
#include "ui/framework/extension/ui_extension.h"

#include "core/camera/xcamera.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/render/cameras/camera.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/framework/views/xview.h"

namespace waystone {
namespace {

Vector3 ToScreen(Vector3 worldPoint) {
  const Handle<Camera> camera = XCamera::guiCamera();
  return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

}  // namespace

Vector3 UiExtension::GetScreenPointCorner(RectTransform& transform, int idx) {
  return ToScreen(transform.GetWorldCorners()[Clamp(idx, 0, 3)]);
}

Vector3 UiExtension::GetLocalToScreenPoint(RectTransform& transform, Vector3 local) {
  return ToScreen(transform.TransformPoint(local));
}

Vector3 UiExtension::GetScreenToLocalPoint(RectTransform& transform, Vector3 screenPoint) {
  const Handle<Camera> camera = XCamera::guiCamera();
  if (!camera) return Vector3(screenPoint.xy());
  // A point that cannot be projected onto the rectangle's plane yields zero, which is also a valid
  // local point, so a caller cannot tell the two apart.
  return Vector3(RectUtility::ScreenPointToLocalPoint(transform, screenPoint.xy(), camera.Get())
                     .value_or(Vector2::zero));
}

Vector2 UiExtension::GetWorldPointToLocalPoint(RectTransform& transform, Vector3 point,
                                               Handle<Camera> camera) {
  const Handle<Camera> gui = XCamera::guiCamera();
  const Handle<Camera> main = XCamera::mainCamera();
  // Both cameras are required, even when the caller passes its own.
  if (!gui || !main) return point.xy();
  // Viewport coordinates run from 0 to 1 across a camera's view and so carry a point from one
  // camera to another. A point at (0.5, 0.5) for the viewing camera becomes pixel (960, 540) if
  // the interface camera covers 1920 by 1080.
  const Vector3 viewportPoint = (camera ? camera : main)->WorldToViewportPoint(point);
  return GetScreenToLocalPoint(transform, gui->ViewportToScreenPoint(viewportPoint)).xy();
}

void UiExtension::SetAnchorCenterSize(RectTransform& transform, float x, float y, float width, float height) {
  // Anchors go first, because position and size delta are measured from them. With both anchors on
  // one point, the size delta is the size itself.
  transform.set_anchorMin({0.5f, 0.5f});
  transform.set_anchorMax({0.5f, 0.5f});
  transform.set_anchoredPosition({x, y});
  transform.set_sizeDelta({width, height});
}

void UiExtension::SetLocalPosition(Transform& transform, float x, float y) {
  transform.set_localPosition({x, y, transform.localPosition().z});
}

void UiExtension::SetSize(RectTransform& rect, float width, float height) {
  // Gives the stated size under any anchors, whereas a size delta on stretched anchors would only
  // be the difference from the parent's span.
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

void UiExtension::ForceRebuildLayoutImmediate(RectTransform& transform) {
  LayoutRebuilder::ForceRebuildLayoutImmediate(transform);
}

Handle<Transform> UiExtension::GetUITransformRoot(Handle<Transform> trans) {
  constexpr int c_Levels = 20;
  for (int level = 0; trans && level < c_Levels; ++level, trans = trans->parent()) {
    if (Contains(trans->name(), "GUI_")) return trans;
  }
  return nullptr;
}

void UiExtension::SetVisibleByScale(SceneObject& sceneObject, bool visible) {
  sceneObject.transform().set_localScale(visible ? Vector3::one : Vector3::zero);
}

void UiExtension::SetVisibleByPosition(SceneObject& sceneObject, bool visible) {
  sceneObject.transform().set_localPosition(visible ? Vector3::zero : XView::s_visiblePos);
}

void UiExtension::SetVisibleByLayout(SceneObject& sceneObject, bool visible) {
  // Out of the layout, the node takes no room in its parent's group and is not placed by it, so
  // the position set next can hold. The layout element is added if missing and stays on the node.
  sceneObject.GetOrAddComponent<LayoutElement>().set_ignoreLayout(!visible);
  SetVisibleByPosition(sceneObject, visible);
  // Showing also wakes a node that was deactivated elsewhere; hiding leaves the active state
  // alone.
  if (visible) sceneObject.SetActive(true);
}

void UiExtension::AddClickEvent(Button& button, Callback<void()> action) {
  button.onClick.Add(std::move(action));
}

void UiExtension::RemoveClickEvent(Button& button, const Callback<void()>& action) {
  button.onClick.Remove(action);
}

void UiExtension::ClearClickEvent(Button& button) { button.onClick.Clear(); }

void UiExtension::OnSelectEvent(XButton& xbutton, Callback<void()> action) {
  xbutton.onSelect.Add(std::move(action));
}

void UiExtension::AddOptionsLua(Dropdown& dropdown, const LuaValue& tab) {
  std::vector<std::string> options;
  for (const auto& [key, value] : tab.entries()) {
    // Entries with other keys are skipped. The options keep the order in which the table yields
    // its entries; nothing sorts them by key.
    if (key.isNumber()) options.push_back(value.As<std::string>());
  }
  dropdown.ClearOptions();
  dropdown.AddOptions(std::move(options));
}

std::string UiExtension::SetTextWithEllipsis(std::string_view _str, int wordsCnt, bool subEndSymbol,
                                             std::string_view replaceStr) {
  if (_str.empty()) return {};
  // One unit less than the text at most, so a text of 5 units with a limit of 10 still keeps only
  // 4; callers should test first whether it fits. The inner maximum turns a negative limit into 0,
  // which leaves just `replaceStr`.
  const int units = Clamp(Utf16Length(_str) - 1, 0, std::max(wordsCnt, 0));
  // Whole code points let the loop test the last character. Punctuation lies outside the range of
  // `IsChinese`, so "你好ab" is cut back to "你好", and a text with no Chinese character is emptied.
  std::u32string kept = ToCodePoints(Utf16Substring(_str, 0, units));
  while (subEndSymbol && !kept.empty() && !IsChinese(kept.back())) kept.pop_back();
  return FromCodePoints(kept).append(replaceStr);
}

}  // namespace waystone
