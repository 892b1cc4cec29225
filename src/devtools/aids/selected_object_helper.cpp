/*
 * Casts a ray through the interface at the pointer during the update and draws the stored hits in
 * the immediate-mode pass. The two halves share only m_RaycastResult, which keeps the last cast's
 * hits until another cast is made. The drawing callback is added on waking and removed on
 * destruction, so the event does not call a dead component.
 */
#include "devtools/aids/selected_object_helper.h"

#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/objects/scene_object.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

constexpr int c_ButtonFontSize = 23;

}  // namespace

std::string SelectedObjectHelper::HitText(const RaycastResult& hit) {
  const std::string name = hit.sceneObject ? hit.sceneObject->name() : "Nothing";
  const std::string camera = hit.camera ? hit.camera->name() : "Overlay";
  return Format("Name: {0}\ncamera: {1}\ndistance: {2}\ndepth: {3}\nsortingLayer: {4}\nsortingOrder: {5}",
                name, camera, hit.distance, hit.depth, hit.sortingLayer, hit.sortingOrder);
}

void SelectedObjectHelper::OnWake() { Gui::onGUI().Add({this, &SelectedObjectHelper::OnGUI}); }

void SelectedObjectHelper::OnDestroy() { Gui::onGUI().RemoveAllOf(*this); }

void SelectedObjectHelper::OnUpdate() {
  // The button test holds only in the frame of the press, so a click casts once, while a touch
  // casts again at each update and follows the finger.
  const bool controlClick = Input::GetMouseButtonDown(1) && Input::GetKey(KeyCode::LeftControl);
  if (!Input::fingers().empty() || controlClick)
    Raycaster::RaycastAll(Input::mousePosition().xy(), m_RaycastResult);
}

bool SelectedObjectHelper::IsInspecting() {
  return !Input::fingers().empty() || Input::GetKey(KeyCode::LeftControl);
}

const GuiStyle& SelectedObjectHelper::ButtonStyle() {
  if (!m_ButtonGUIStyle) {
    // The optional holds its own copy, so the alignment and font size set below leave the shared
    // button style unchanged.
    m_ButtonGUIStyle = Gui::button();
    m_ButtonGUIStyle->alignment = TextAnchor::MiddleLeft;
    m_ButtonGUIStyle->fontSize = c_ButtonFontSize;
  }
  return *m_ButtonGUIStyle;
}

void SelectedObjectHelper::OnGUI() {
  const GuiStyle& style = ButtonStyle();
  if (!IsInspecting()) return;
  // The content colour is shared by everything drawn in this pass, hence the restore at the end.
  const Color before = Gui::contentColor;
  Gui::contentColor = Color::red;
  const Vector2 screen = Screen::size();
  Gui::BeginArea({screen.x / 2, 0, screen.x, screen.y});
  // The buttons only show; pressing one does nothing.
  for (const RaycastResult& hit : m_RaycastResult) Gui::LayoutButton(HitText(hit), style);
  Gui::EndArea();
  Gui::contentColor = before;
}

}  // namespace waystone
