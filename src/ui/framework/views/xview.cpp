/*
 * Connects a screen's listed widgets with its script and cuts those links at the end. InitInject
 * fills the script's table; OnDestroy lets go of the table, fires the view's own event, then
 * clears the listeners of each listed widget.
 */
#include "ui/framework/views/xview.h"

#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"

namespace waystone {
namespace {

void ClearWidget(Object* widget) {
  if (XIEvent* owner = As<XIEvent>(widget)) {
    owner->ClearEvent();
  } else if (Dropdown* dropdown = As<Dropdown>(widget)) {
    dropdown->onValueChanged.Clear();
  } else if (InputField* field = As<InputField>(widget)) {
    field->onValueChanged.Clear();
    field->onEndEdit.Clear();
  }
}

}  // namespace

void XView::InitInject(LuaValue tab) {
  if (!tab.isTable()) throw Error("a table expected");
  m_InjectLuaTable = tab;
  // A copy: the table's metamethods may reach this view.
  for (const auto& entry : std::vector(Objects.engineObjects)) tab.SetEntry(entry.name, entry.component);
}

Handle<Object> XView::Get(std::string_view name) const {
  const auto found =
      std::ranges::find(Objects.engineObjects, name, &EngineObjectStructure::EngineObject::name);
  return found == Objects.engineObjects.end() ? nullptr : found->component;
}

void XView::SetPositionVisible(bool b) {
  // Recorded by the first call, whichever way it goes; where the view is moved afterwards is not
  // remembered.
  if (!m_DefaultPos) m_DefaultPos = transform().localPosition();
  transform().set_localPosition(b ? *m_DefaultPos : s_visiblePos);
}

void XView::ClearEvent() {
  // Dropped first, so that a listener that clears the view does not come back here.
  const ViewEvent listeners = onDestroy;
  DropEvents(onDestroy);
  FireGuarded(listeners);
}

void XView::ReleaseScriptReferences() {
  // Unlike ClearEvent, nothing is fired here.
  m_InjectLuaTable = nullptr;
  DropEvents(onDestroy);
}

void XView::OnDestroy() {
  m_InjectLuaTable = nullptr;
  ClearEvent();
  // The list is emptied before the walk, so Get finds nothing while the widgets are being cleared.
  for (const auto& entry : std::exchange(Objects.engineObjects, {})) ClearWidget(entry.component.Get());
}

}  // namespace waystone
