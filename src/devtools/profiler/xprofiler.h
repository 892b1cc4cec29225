#pragma once

#include "engine/base/vector.h"
#include "engine/input/events/handlers.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// The developers' overlay: a floating touch button that opens, after `m_ShowViewCount` taps, a panel
/// of tabbed pages, and the download-details overlay. Escape or the close button closes the panel.
/// From the moment it wakes it captures the engine's log for the log page.
///
/// Development builds get one at start-up; in any build the scripts make or switch it with
/// `ActivedProfiler`. Its templates are built-in resources, so it works before any package is open.
/// The panel, the touch button and the download overlay are made once, on first need, and outlast
/// scene loads. Main thread only.
class XProfiler final : public Component {
 public:
  static constexpr std::string_view c_TouchTemplate = "MobileTouch";
  static constexpr std::string_view c_PanelTemplate = "XProfiler";
  static constexpr std::string_view c_DownloadDetailsTemplate = "DownloadDetails";

  /// Finds the active overlay, or makes one on a persistent object "XProfiler", and enables it or not.
  static void ActivedProfiler(bool value);
  /// The screen's size in pixels when first asked for; the scripts may change it.
  static Vector2& resolution();

  void EnabledProfiler(bool value);
  /// Opens the panel when it is closed, and closes it when it is open.
  void Show();
  void ShowDownloadDetails();
  void ShowView();

  bool m_IsEnabled = true;
  Handle<SceneObject> m_UISceneObject;
  Handle<SceneObject> m_DownloadDetailsGO;
  Handle<SceneObject> m_TouchSceneObject;
  bool m_IsShow = false;
  int m_ClickTouchCount = 0;
  int m_ShowViewCount = 5;

 private:
  void OnWake() override;
  void OnUpdate() override;

  void OnTouchClick();
  void OnClose();
  void ActivateTouch();
  /// An instance of a built-in template that outlasts scene loads.
  static Handle<SceneObject> Instantiate(std::string_view name);
};

/// Calls `onLongFrameTrigger` once a frame while its object is held down, from `triggerTime` seconds
/// after the press; the argument is the time of the press, in seconds since start-up.
class XProfilerLongClick final : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  float triggerTime = 0.2f;
  Callback<void(float)> onLongFrameTrigger;

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

 private:
  static constexpr std::string_view c_RoutineName = "TimeRoutine";
  Routine TimeRoutine();
};

}  // namespace waystone
