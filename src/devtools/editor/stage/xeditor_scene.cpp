/*
 * Builds the editing stage on demand and steers its camera. Instance creates the object, OnWake
 * hangs the grids and the camera rig below it, and the controller on the camera root then turns
 * mouse input into moves of the rig or of its focus target. The stage and the controller meet only
 * in the object tree: the controller looks for the rig among its children when it starts.
 */
#include "devtools/editor/stage/xeditor_scene.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

const Color c_Backdrop{0.2f, 0.2f, 0.2f, 1};
constexpr float c_PivotSeconds = 0.5f;
constexpr float c_ZoomRangeMax = 1000;
constexpr float c_StartPitch = 45;
constexpr float c_StartDistance = 15;
constexpr float c_PanScale = 0.5f;
constexpr float c_ZoomScale = 2;
constexpr const char* c_TouchLayer = "TouchLayer";

}  // namespace

XEditorScene& XEditorScene::Instance() {
  if (!s_Instance) {
    SceneObject& object = SceneObject::Create("XEditorScene");
    object.MakePersistent();
    s_Instance = object.AddComponent<XEditorScene>();
  }
  return *s_Instance;
}

void XEditorScene::OnWake() {
  sceneObject().MakePersistent();
  m_Transform = &transform();
  m_GridAssistLineParent = &MakeChild("GridAssistLineParent");
  Transform& ground = MakeChild("GroundGrid");
  m_XEditorGroundGrid = ground.sceneObject().AddComponent<XEditorGroundGrid>();
  // Hidden until set_groundGridVisible(true). The grid's size also starts at 0, so a caller has to
  // set both before a lattice appears.
  ground.sceneObject().SetActive(false);
  m_CameraRoot = &MakeChild("CameraRoot");
  SetUpCamera();
  // Added after SetUpCamera, which puts the rig under this root, where the controller's OnStart
  // searches.
  m_CameraRoot->sceneObject().AddComponent<XEditorCameraController>();
}

Transform& XEditorScene::MakeChild(const char* name) {
  return SceneObject::Create(name, &transform()).transform();
}

void XEditorScene::SetUpCamera() {
  MMOCamera& rig = MMOCamera::CreateCamera();
  rig.transform().SetParent(m_CameraRoot.Get());
  m_MMOCamera = &rig;
  // The focus is a child of the stage and not of the rig, so panning can move it by itself.
  m_FocusTarget = &MakeChild("FocusTarget");
  rig.set_Target(m_FocusTarget);
  if (const Handle<Camera> camera = rig.mcamera()) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = c_Backdrop;
  }
  rig.SetPivot(0, 0, 0, true, c_PivotSeconds);
  rig.m_ZoomRangeMax = c_ZoomRangeMax;
  rig.SetControllValues(0, c_StartPitch, c_StartDistance);
}

XEditorGridAssistLine* XEditorScene::TryGetGridAssistLine(const std::string& name) {
  if (name.empty()) {
    Log::Error("XEditorScene::SetGridAssistLine name IsNullOrEmpty");
    return nullptr;
  }
  // The lookup inserts an empty handle for a new name, so one test covers a name never seen and a
  // grid that is gone. Filling the reference stores the grid in the map, and the next request for
  // that name gets the same one.
  Handle<XEditorGridAssistLine>& grid = m_GridAssistLine[name];
  if (!grid) {
    SceneObject& object = SceneObject::Create(name, m_GridAssistLineParent);
    grid = object.AddComponent<XEditorGridAssistLine>();
  }
  return grid.Get();
}

bool XEditorScene::groundGridVisible() const {
  return m_XEditorGroundGrid && m_XEditorGroundGrid->isActiveAndEnabled();
}

void XEditorScene::set_groundGridVisible(bool visible) {
  if (m_XEditorGroundGrid) m_XEditorGroundGrid->sceneObject().SetActive(visible);
}

int XEditorScene::groundGridSize() const { return m_XEditorGroundGrid ? m_XEditorGroundGrid->size : 0; }

void XEditorScene::set_groundGridSize(int size) {
  if (m_XEditorGroundGrid) m_XEditorGroundGrid->size = size;
}

// The floor of 3 holds up to distance 30: 15 gives 3, while 50 gives 5.
float XEditorCameraController::SpeedFactor(float distance) { return std::max(distance / 10, 3.0f); }

void XEditorCameraController::OnStart() {
  m_MMOCamera = GetComponentInChildren<MMOCamera>();
  if (m_MMOCamera && m_MMOCamera->mcamera()) m_CameraTs = &m_MMOCamera->mcamera()->transform();
}

bool XEditorCameraController::IsOverToolScreen() {
  // Into the kept list, so that a steady frame allocates nothing.
  Raycaster::RaycastAll(Input::mousePosition().xy(), result);
  if (result.empty()) return false;
  const Handle<SceneObject>& topmost = result.front().sceneObject;
  // Only the first hit counts, and the layer name may stand anywhere in the object's name. No hit,
  // or a hit whose object is gone, leaves the camera free to move.
  return topmost && topmost->name().find(c_TouchLayer) == std::string::npos;
}

void XEditorCameraController::OnUpdate() {
  if (!m_MMOCamera || !m_MMOCamera->Target() || !m_CameraTs) return;
  // Touch control is not provided: fingers leave the camera where it is. The mouse standing in for a
  // finger is no finger here.
  if (!Input::fingers().empty()) return;
  if (IsOverToolScreen()) return;
  const float s = SpeedFactor(m_MMOCamera->currentDist());
  const float dx = Input::GetAxis("Mouse X"), dy = Input::GetAxis("Mouse Y");
  if (Input::GetMouseButton(2)) {
    // Flattened and normalized so that the camera's pitch does not slow the pan: at 45 degrees the
    // level part of forward is only about 0.71 long. The minus signs move the focus against the
    // mouse. At distance 15 a dx of 1 shifts it by 1 * 3 * 0.5 = 1.5 units.
    Vector3 flatForward = m_CameraTs->forward();
    flatForward.y = 0;
    Vector3 move = m_CameraTs->right() * -dx + flatForward.normalized() * -dy;
    move.y = 0;
    Transform& focus = *m_MMOCamera->Target();
    focus.set_position(focus.position() + move * s * c_PanScale);
  } else if (Input::GetMouseButton(0) || Input::GetMouseButton(1)) {
    m_MMOCamera->SimpleControll(dx * s, -dy * s, 0);
  }
  // Outside the button chain, so the wheel also zooms during a pan or an orbit. At distance 15 a
  // wheel step of 1 passes -1 * 2 * 3 = -6.
  if (const Vector2 wheel = Input::mouseScrollDelta(); wheel.x != 0 || wheel.y != 0)
    m_MMOCamera->SimpleControll(0, 0, -wheel.y * c_ZoomScale * s);
}

}  // namespace waystone
