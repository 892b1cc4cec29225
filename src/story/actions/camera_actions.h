#pragma once

#include <string>

#include "engine/base/vector.h"
#include "engine/input/events/pointer_event_data.h"
#include "engine/objects/scene_object.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

/// A story camera rig that trails a target. The player turns it by dragging and zooms it by pinching
/// on a touch area; two seconds after the last touch it trails again. Children: "Pivot" (pitch) and
/// "Pivot/CameraPos/Camera".
class XSCameraFollow final : public Component {
 public:
  void OnDrag(PointerEventData& eventData);
  void OnPinch(float delta);
  /// Turns by x (yaw) and y (pitch) degrees and zooms by z.
  void SimpleControll(float x, float y, float z);
  void UpdateZmooth(float delta);
  void FollowToTarget(float delta);
  void UpdateControll(float delta);
  void FollowCount();

  Handle<SceneObject> canvas;
  Handle<Transform> cameraTarget;
  Handle<Transform> m_Target;
  bool start = false;
  float m_TailFollowRotateSpeed = 0.1f;
  float m_TurnSmoothing = 5;
  float m_ZoomTime = 0.2f;

  /// Pitch and yaw in degrees, and the wanted distance.
  Vector3 m_RotateAngles{0, 0, 20};
  bool isFollow = true;
  float m_CurrentDist = 20;
  float m_TargetDist = 20;
  float m_OriginalDist = 20;
  float currentVelocity = 0;
  float curTime = 0;
  float m_ZoomRotateXMin = -5;
  float m_ZoomRotateXMax = 73;
  float m_ZoomRotateYMin = -360;
  float m_ZoomRotateYMax = 360;
  float m_ZoomRangeMin = 10;
  float m_ZoomRangeMax = 30;
  /// Seconds without touch before trailing resumes.
  float rate = 2;

 private:
  template <class>
  friend struct Bindings;
  void OnWake() override;
  void OnLateUpdate() override;

  Handle<Transform> m_Transform;
  Handle<Transform> m_Pivot;
  Handle<Transform> m_CamTransform;
};

/// Shakes a camera's local position at a fixed rate for a short time.
class XStoryShakeCamera final : public Component {
 public:
  float shakeLevel = 3;
  float setShakeTime = 0.5f;
  float shakeFps = 45;
  Handle<Camera> selfCamera;

  bool isshakeCamera = false;
  float fps = 0;
  float shakeTime = 0;
  float frameTime = 0;
  float shakeDelta = 0.005f;
  Vector3 orignalPos;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
};

/// Puts its object on a named node of a target each frame, after all updates.
class XSFollowTransform final : public Component {
 public:
  /// Searches once for the node under the target.
  void FindTargetNode();

  Handle<Transform> m_TargetObject;
  std::string m_NodeName;
  Handle<Transform> m_TargetNodeNameObject;

  Handle<Transform> m_CacheTransform;
  bool m_isFristFrame = false;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
};

}  // namespace waystone
