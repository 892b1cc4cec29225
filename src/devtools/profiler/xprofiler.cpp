/*
 * Runs the profiler's touch button and panel, and a long-press trigger. Enabling creates the
 * button from a template, enough clicks on it open the panel and hide it, and closing the panel or
 * pressing Escape brings it back. m_IsShow and m_IsEnabled steer this, and the instances are made
 * on first use and then switched on and off.
 */
#include "devtools/profiler/xprofiler.h"

#include "core/extensions/engine_extension.h"
#include "devtools/profiler/xprofiler_logger_page.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/canvas/controls/button.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/objects/time.h"
#include "engine/render/screen.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/framework/extension/ui_extension.h"

namespace waystone {

namespace {
constexpr std::string_view c_TouchButtonPath = "Canvas/Root/Button";
constexpr std::string_view c_CloseButtonPath = "Canvas/Root/ListView/closeBtn";
}  // namespace

void XProfiler::ActivedProfiler(bool value) {
  Handle<XProfiler> found;
  for (const Handle<XProfiler>& profiler : SceneObject::FindComponents<XProfiler>()) {
    if (profiler->isActiveAndEnabled()) {
      found = profiler;
      break;
    }
  }
  // With no active profiler one is created even when the value is false.
  if (!found) {
    SceneObject& object = SceneObject::Create("XProfiler");
    object.MakePersistent();
    found = object.AddComponent<XProfiler>();
  }
  found->EnabledProfiler(value);
}

Vector2& XProfiler::resolution() {
  // Takes the screen size at the first call and does not follow later changes.
  static Vector2 s_Resolution = Screen::size();
  return s_Resolution;
}

void XProfiler::OnWake() {
  XProfilerLoggerPage::EnableLogger();
  EnabledProfiler(true);
}

void XProfiler::EnabledProfiler(bool value) {
  m_IsEnabled = value;
  // The first enabling creates the button. Later calls only switch it, and disabling before it
  // exists does nothing to it.
  if (value && !m_TouchSceneObject) {
    m_TouchSceneObject = Instantiate(c_TouchTemplate);
    if (const auto button =
            EngineExtension::FindComponent<Button>(m_TouchSceneObject->transform(), c_TouchButtonPath))
      button->onClick.Add({this, &XProfiler::OnTouchClick});
  } else if (m_TouchSceneObject) {
    m_TouchSceneObject->SetActive(value);
  }
  if (!value) XProfilerLoggerPage::DisabledLogger();
}

void XProfiler::Show() {
  if (!m_UISceneObject) {
    m_UISceneObject = Instantiate(c_PanelTemplate);
    if (const auto close =
            EngineExtension::FindComponent<XButton>(m_UISceneObject->transform(), c_CloseButtonPath))
      UiExtension::AddClickEvent(*close, {this, &XProfiler::OnClose});
  }
  // Flipped after the panel exists, so the first call creates it and shows it.
  m_IsShow = !m_IsShow;
  m_UISceneObject->SetActive(m_IsShow);
}

// The panel works without the overlay: a program built without its template says so once per try.
void XProfiler::ShowDownloadDetails() {
  if (m_DownloadDetailsGO) return;
  if (!Resources::bundle().Contains(c_DownloadDetailsTemplate))
    return Log::Error(Format("XProfiler: the built-in template {0} is missing", c_DownloadDetailsTemplate));
  m_DownloadDetailsGO = Instantiate(c_DownloadDetailsTemplate);
}

void XProfiler::ShowView() {
  Show();
  ShowDownloadDetails();
}

void XProfiler::OnTouchClick() {
  if (!m_IsShow) ++m_ClickTouchCount;
  // With a threshold of 3 the third click opens the panel. The count then starts again from 0.
  if (m_ClickTouchCount < m_ShowViewCount) return;
  Show();
  ShowDownloadDetails();
  m_ClickTouchCount = 0;
  if (m_TouchSceneObject) m_TouchSceneObject->SetActive(false);
}

void XProfiler::OnClose() {
  Show();
  ActivateTouch();
}

void XProfiler::OnUpdate() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  if (m_IsShow) {
    Show();
    ShowDownloadDetails();
  }
  // Tested after the toggle above, so Escape restores the button whether it has just closed the
  // panel or found it closed.
  if (!m_IsShow) ActivateTouch();
}

void XProfiler::ActivateTouch() {
  // A disabled profiler keeps its button hidden even when its panel is closed.
  if (m_IsEnabled && m_TouchSceneObject) m_TouchSceneObject->SetActive(true);
}

Handle<SceneObject> XProfiler::Instantiate(std::string_view name) {
  const Ref<SceneObject> original = Resources::Load<SceneObject>(name);
  // Throws, which is why ShowDownloadDetails looks the template up first and logs instead.
  if (!original) throw Error("the built-in template {0} is missing", name);
  SceneObject& instance = SceneObject::Instantiate(*original);
  instance.MakePersistent();
  return instance;
}

void XProfilerLongClick::OnPointerDown(PointerEventData& /*event*/) {
  // Started under a name so that OnPointerUp can stop it. The routine's loop has no end of its
  // own.
  StartRoutine(c_RoutineName, TimeRoutine());
}

void XProfilerLongClick::OnPointerUp(PointerEventData& /*event*/) { StopRoutines(c_RoutineName); }

Routine XProfilerLongClick::TimeRoutine() {
  const float pressStart = Time::unscaledTime();
  co_await Seconds(triggerTime);
  co_await NextFrame();
  while (true) {
    // Called once per frame while the hold lasts, with the same start time. A listener gets the
    // length of the hold by subtracting it from the current unscaled time.
    if (onLongFrameTrigger) onLongFrameTrigger(pressStart);
    co_await NextFrame();
  }
}

}  // namespace waystone
