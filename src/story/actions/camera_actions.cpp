/*
 * Moves story cameras, and objects that ride on a node of another. In the camera rig, touch and
 * target meet in m_RotateAngles: while isFollow is set the late update fills it from the target,
 * and after a drag or pinch the player's values stand until the idle time runs out. Turn and zoom
 * then ease towards it. The shake takes the camera's place on enabling as its centre, so the
 * camera must be at rest then.
 */
#include "story/actions/camera_actions.h"

#include <cmath>
#include <functional>

#include "engine/base/math.h"
#include "engine/base/quaternion.h"
#include "engine/base/random.h"
#include "engine/objects/time.h"
#include "story/bridge/xs_interface.h"

namespace waystone {

void XSCameraFollow::OnWake() {
  if (const auto& game = XSInterface::gameInterface; game && canvas) {
    game->AddTouchDrag(canvas, {this, &XSCameraFollow::OnDrag});
    game->AddTouchPinch(canvas, {this, &XSCameraFollow::OnPinch});
    game->AddNoDrawingView(canvas);
  }
  m_Transform = &transform();
  m_Pivot = transform().Find("Pivot");
  m_CamTransform = transform().Find("Pivot/CameraPos/Camera");
  m_RotateAngles.z = m_CurrentDist = m_TargetDist = m_OriginalDist = 20;
}

void XSCameraFollow::OnLateUpdate() {
  const float delta = Time::deltaTime();
  UpdateZmooth(delta);
  FollowToTarget(delta);
  UpdateControll(delta);
  FollowCount();
}

void XSCameraFollow::UpdateZmooth(float /*delta*/) {
  if (Time::frameCount() % 5 != 0 || !cameraTarget) return;
  // The target's local z gives the distance: -12 becomes 12, and -40 is held to 30. After a touch
  // the pinched distance in z stands instead.
  if (isFollow) m_RotateAngles.z = Clamp(-cameraTarget->localPosition().z, m_ZoomRangeMin, m_ZoomRangeMax);
  m_TargetDist = m_RotateAngles.z;
}

void XSCameraFollow::FollowToTarget(float /*delta*/) {
  if (!m_Target) return;
  if (const Handle<Transform> parent = transform().parent()) parent->set_position(m_Target->position());
}

void XSCameraFollow::UpdateControll(float delta) {
  if (!cameraTarget || !start) return;
  if (isFollow) {
    const Vector3 wanted = cameraTarget->eulerAngles();
    m_RotateAngles.y = LerpAngle(m_RotateAngles.y, wanted.y, m_TailFollowRotateSpeed * delta);
    m_RotateAngles.x = LerpAngle(m_RotateAngles.x, wanted.x, m_TailFollowRotateSpeed * delta);
  }
  const float turn = m_TurnSmoothing * delta;
  transform().set_localRotation(
      Slerp(transform().rotation(), Quaternion::Euler(Vector3(0, m_RotateAngles.y, 0)), turn));
  if (m_Pivot) {
    m_Pivot->set_localRotation(
        Slerp(m_Pivot->localRotation(), Quaternion::Euler(Vector3(m_RotateAngles.x, 0, 0)), turn));
  }
  m_CurrentDist = SmoothDamp(m_CurrentDist, m_TargetDist, currentVelocity, m_ZoomTime, delta);
  if (m_CamTransform) {
    m_CamTransform->set_localPosition(
        Lerp(m_CamTransform->localPosition(), Vector3(0, 0, -m_CurrentDist), turn));
  }
}

void XSCameraFollow::FollowCount() {
  if (Time::time() - curTime > rate) {
    isFollow = true;
    curTime = Time::time();
  }
}

void XSCameraFollow::OnDrag(PointerEventData& eventData) {
  // Limits one event to between -10 and 15 degrees: a drag of 200 is cut to 120, and 120 * 0.125
  // is 15.
  const float x = Clamp(eventData.delta.x, -80.0f, 120.0f) * 0.125f;
  const float y = Clamp(-eventData.delta.y, -80.0f, 120.0f) * 0.125f;
  SimpleControll(x, y, 0);
  curTime = Time::time();
  isFollow = false;
}

void XSCameraFollow::OnPinch(float delta) {
  SimpleControll(0, 0, Clamp(delta, -1.0f, 1.0f));
  isFollow = false;
  curTime = Time::time();
}

void XSCameraFollow::SimpleControll(float x, float y, float z) {
  // A zero leaves its axis alone. The remainder is taken before the clamp: yaw 350 + 15 becomes 5,
  // while pitch 70 + 15 stays 85 and is held to 73.
  if (y != 0)
    m_RotateAngles.x = Clamp(std::fmod(m_RotateAngles.x + y, 360.0f), m_ZoomRotateXMin, m_ZoomRotateXMax);
  if (x != 0)
    m_RotateAngles.y = Clamp(std::fmod(m_RotateAngles.y + x, 360.0f), m_ZoomRotateYMin, m_ZoomRotateYMax);
  if (z != 0) {
    // A pinch starts from the trailed distance when that is nearer: with 20 kept and 12 trailed, a
    // pinch of 1 gives 13, not 21.
    if (m_TargetDist < m_OriginalDist) m_OriginalDist = m_TargetDist;
    m_OriginalDist = Clamp(m_OriginalDist + z, m_ZoomRangeMin, m_ZoomRangeMax);
    m_RotateAngles.z = m_OriginalDist;
  }
}

void XStoryShakeCamera::OnEnable() {
  isshakeCamera = true;
  frameTime = 0.03f;
  shakeDelta = 0.005f;
  fps = shakeFps;
  shakeTime = setShakeTime;
  if (selfCamera) orignalPos = selfCamera->transform().localPosition();
}

void XStoryShakeCamera::OnUpdate() {
  if (!selfCamera || !isshakeCamera || shakeTime <= 0) return;
  Transform& eye = selfCamera->transform();
  shakeTime -= Time::deltaTime();
  if (shakeTime <= 0) {
    eye.set_localPosition(orignalPos);
    isshakeCamera = false;
    return;
  }
  frameTime += Time::deltaTime();
  // At 45 shakes a second the gap is about 0.022 s; frameTime starts at 0.03, so the first update
  // already shakes.
  if (1 / fps < frameTime) {
    frameTime = 0;
    const float r1 = Random::Value();
    const float r2 = Random::Value();
    // With level 3 the factor runs from -1 to 2, which shifts x and y by -0.005 to 0.01 around the
    // recorded place.
    eye.set_localPosition(Vector3(orignalPos.x + shakeDelta * (shakeLevel * r1 - 1),
                                  orignalPos.y + shakeDelta * (shakeLevel * r2 - 1), orignalPos.z));
  }
}

void XStoryShakeCamera::OnDisable() {
  if (selfCamera) selfCamera->transform().set_localPosition(orignalPos);
  isshakeCamera = false;
}

void XSFollowTransform::OnStart() { m_CacheTransform = &transform(); }

void XSFollowTransform::OnLateUpdate() {
  // False until the first late update has run. That frame does the search and copying starts on
  // the next; a node set beforehand is copied at once.
  if (!m_isFristFrame) {
    m_isFristFrame = true;
    if (!m_TargetNodeNameObject) {
      FindTargetNode();
      return;
    }
  }
  if (!m_TargetNodeNameObject) return;
  Transform& own = m_CacheTransform ? *m_CacheTransform : transform();
  own.set_position(m_TargetNodeNameObject->position());
  own.set_rotation(m_TargetNodeNameObject->rotation());
}

// Goes depth first, and the first match wins. An inactive child is skipped with its whole subtree,
// but the target itself is not tested. Without a match the node becomes null and the object stays
// put.
void XSFollowTransform::FindTargetNode() {
  if (!m_TargetObject || m_NodeName.empty()) return;
  const std::function<Handle<Transform>(Transform&)> search = [&](Transform& node) -> Handle<Transform> {
    if (node.sceneObject().name() == m_NodeName) return &node;
    for (int i = 0; i < node.childCount(); ++i) {
      Transform& child = node.GetChild(i);
      if (!child.sceneObject().activeSelf()) continue;
      if (Handle<Transform> found = search(child)) return found;
    }
    return nullptr;
  };
  m_TargetNodeNameObject = search(*m_TargetObject);
}

}  // namespace waystone
