#pragma once

#include <map>
#include <string>

#include "devtools/editor/stage/xeditor_grids.h"
#include "engine/input/events/raycaster.h"
#include "engine/objects/component.h"
#include "scene/camera/follow/mmo_camera.h"

namespace waystone {

/// Orbits, pans and zooms the editor stage's follow camera with the mouse: the middle button pans
/// the focus over the ground, the left or right button orbits, the wheel zooms, all faster the
/// farther the camera is. It stays still while the pointer is over a tool screen (anything hit but a
/// "TouchLayer") and while fingers are down. Main thread only.
class XEditorCameraController final : public Component {
 public:
  /// max(distance / 10, 3).
  static float SpeedFactor(float distance);

  Handle<MMOCamera> m_MMOCamera;
  Handle<Transform> m_CameraTs;
  std::vector<RaycastResult> result;

 private:
  void OnStart() override;
  void OnUpdate() override;
  bool IsOverToolScreen();
};

/// The stage of the editing tools that run inside the client: a grey backdrop seen through its own
/// follow camera, a ground grid that starts hidden, and named assist grids. Made by the first read
/// of Instance; it then outlasts every scene. Main thread only.
class XEditorScene final : public Component {
 public:
  static XEditorScene& Instance();
  /// Made on first request; null, with an error on the log, for an empty name.
  XEditorGridAssistLine* TryGetGridAssistLine(const std::string& name);

  bool groundGridVisible() const;
  void set_groundGridVisible(bool visible);
  int groundGridSize() const;
  void set_groundGridSize(int size);

  static inline Handle<XEditorScene> s_Instance;
  Handle<Transform> m_Transform;
  Handle<XEditorGroundGrid> m_XEditorGroundGrid;
  Handle<Transform> m_GridAssistLineParent;
  std::map<std::string, Handle<XEditorGridAssistLine>> m_GridAssistLine;
  Handle<MMOCamera> m_MMOCamera;
  Handle<Transform> m_CameraRoot;
  Handle<Transform> m_FocusTarget;

 private:
  void OnWake() override;
  Transform& MakeChild(const char* name);
  void SetUpCamera();
};

}  // namespace waystone
