/*
 * Turns drag deltas into a clamped target yaw and pitch, eases the ring toward that yaw, and
 * carries taps from the raw image into the filmed scene. OnStart binds the handlers and reads the
 * canvas and reference size that CorrectedPoint needs, so rawImage has to be set by then. A drag
 * stores angles and raises isTurnSmoothing; the ring itself moves in OnUpdate, until Turn lowers
 * the flag.
 */
#include "features/carousel/equip_ball_round.h"

#include <cmath>

#include "core/camera/xcamera.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/objects/time.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "ui/framework/root/xgui_manager.h"

namespace waystone {
namespace {

constexpr float c_LongestStep = 80;
constexpr float c_YawPerPixel = 1.0f / 5;
constexpr float c_PitchPerPixel = 0.125f;
constexpr float c_Settled = 0.1f;

}  // namespace

void EquipBallRound::OnStart() {
  m_touchDrag = GetComponent<XTouchDrag>();
  m_touchClick = GetComponent<XTouchClick>();
  if (m_touchClick) m_touchClick->onClick = {this, &EquipBallRound::OnTap};
  if (m_touchDrag) m_touchDrag->onDrag = {this, &EquipBallRound::OnDrag};
  clickCanvas = GetRootCanvas();
  const Handle<XGUIManager> root = XGUIManager::Instance();
  const Handle<CanvasScaler> scaler =
      root && root->root3d ? root->root3d->GetComponent<CanvasScaler>() : nullptr;
  if (scaler) widthAndHight = scaler->referenceResolution();
}

void EquipBallRound::SetSceneCamera(Handle<Transform> camera) {
  m_camera = camera ? camera->GetComponent<Camera>() : nullptr;
}

Handle<Canvas> EquipBallRound::GetRootCanvas() const {
  if (!rawImage) return nullptr;
  const Handle<Transform> parent = rawImage->transform().parent();
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void EquipBallRound::SimpleControll(float x, float y, float /*z*/) {
  // std::fmod keeps the sign of the dividend: -370 turns to -10.
  m_RotateAngles.x = Clamp(std::fmod(m_RotateAngles.x - y, 360.0f), m_ZoomRotateXMin, m_ZoomRotateXMax);
  // Yaw 350 with x = -20 gives 370, which wraps to 10, the same heading for the ring. The limits
  // are applied after the wrap, so they bound the wrapped angle.
  m_RotateAngles.y = Clamp(std::fmod(m_RotateAngles.y - x, 360.0f), m_ZoomRotateYMin, m_ZoomRotateYMax);
  isTurnSmoothing = true;
}

void EquipBallRound::OnDrag(PointerEventData& event) {
  // A delta is cut to 80 pixels before scaling, so one event turns at most 16 degrees of yaw and
  // 10 of pitch. The y delta is negated here and subtracted again in SimpleControll, so a delta.y
  // of 40 raises the pitch by 5.
  SimpleControll(Clamp(event.delta.x, -c_LongestStep, c_LongestStep) * c_YawPerPixel,
                 Clamp(-event.delta.y, -c_LongestStep, c_LongestStep) * c_PitchPerPixel, 0);
}

void EquipBallRound::OnUpdate() {
  if (isItemLookAtCamera) FaceCamera();
  if (isTurnSmoothing) Turn();
}

void EquipBallRound::FaceCamera() const {
  if (!m_equipListView || !m_camera) return;
  // Items copy the camera's rotation instead of aiming at its position, so they all stay parallel
  // to the picture.
  const Quaternion facing = m_camera->transform().rotation();
  for (const auto& [index, item] : m_equipListView->listItems()) {
    const Handle<RectTransform> node = item ? item->transform() : nullptr;
    const Handle<Transform> root = node ? node->Find("root") : nullptr;
    if (root) root->set_rotation(facing);
  }
}

void EquipBallRound::Turn() {
  if (!m_equipListView) return;
  Transform& ring = m_equipListView->transform();
  // Only the yaw turns the ring; the pitch is kept for the scripts.
  const Quaternion goal = Quaternion::Euler(0, m_RotateAngles.y, 0);
  // Each frame covers a share of the angle still left: 5 * 0.02 s is a tenth of it, so the ring
  // slows as it nears the goal.
  ring.set_localRotation(Slerp(ring.localRotation(), goal, m_TurnSmoothing * Time::deltaTime()));
  if (Angle(ring.localRotation(), goal) < c_Settled) isTurnSmoothing = false;
}

Vector2 EquipBallRound::CorrectedPoint(Vector2 point) const {
  if (!rawImage || !clickCanvas) return point;
  const Vector2 screen = Screen::size();
  const Vector2 reference = widthAndHight;
  // Stretches the span from scale * offset to the screen edge over the whole screen. With a
  // reference of 1000, a screen of 2000 and a local x of 100, offset is 200, across 800 and scale
  // 2: a tap at 400 becomes 0, 1200 becomes 1000 and 2000 stays 2000.
  const Vector2 offset = rawImage->transform().localPosition().xy() * 2;
  const Vector2 across = reference - offset;
  // Where the correction would divide by zero the point stays as it is.
  if (reference.x == 0 || reference.y == 0 || across.x == 0 || across.y == 0) return point;
  const Vector2 scale{screen.x / reference.x, screen.y / reference.y};
  return {screen.x / across.x * ((point.x - scale.x * offset.x) / scale.x),
          screen.y / across.y * ((point.y - scale.y * offset.y) / scale.y)};
}

void EquipBallRound::OnTap(PointerEventData& event) {
  const Handle<Camera> gui = XCamera::guiCamera();
  if (!m_camera || !gui) return;
  // Viewport coordinates do not depend on pixel size, so they carry the point from the GUI camera
  // to the ring camera.
  const Vector3 viewport = gui->ScreenToViewportPoint(Vector3(CorrectedPoint(event.position)));
  const Vector3 onRing = m_camera->ViewportToScreenPoint(viewport);
  const std::optional<RaycastHit> hit = Physics::Raycast(m_camera->ScreenPointToRay(onRing.xy()));
  if (!hit || !hit->collider) return;
  Transform& tapped = hit->collider->transform();
  onClick(&tapped);
  Log::Info(tapped.name());
}

void EquipBallRound::OnDestroy() {
  m_camera = nullptr;
  m_equipListView = nullptr;
  m_centerPos = Vector3::zero;
  m_radius = 0;
}

}  // namespace waystone
