/*
 * Moves a knob along the lower half of a circle, by drag or by itself, and turns its place into an
 * angle measured from the left end. Each frame reads the press first, then takes either the
 * automatic step or the return and drag steps, which share canDrag, isEnd and currentAngle. Both
 * ways of moving go through PlaceKnob, but only a drag reports progress and lights the ring. A
 * second component draws a debug circle.
 */
#include "features/gauge/circle_draw.h"

#include <cmath>
#include <numbers>

#include "core/timers/timer_manager.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/input/events/event_system.h"
#include "engine/input/input.h"
#include "engine/objects/time.h"
#include "engine/render/debug/debug_lines.h"
#include "scene/shaders/xshader.h"

namespace waystone {
namespace {

constexpr const char* c_AdditiveShader = "X_Shader/G_GUI/EffectAdditive";
constexpr const char* c_InterfaceCamera = "GUICamera_3D";
constexpr float c_AngleSlack = 1;
constexpr float c_ReportStep = 0.01f;
constexpr float c_GlowGain = 0.03f;
constexpr float c_GlowDecay = 0.015f;
constexpr float c_DecayDelay = 0.2f;
constexpr float c_DecayInterval = 0.01f;

Handle<Camera> FindInterfaceCamera() {
  for (const Handle<Camera>& camera : Camera::allCameras())
    if (camera && camera->name() == c_InterfaceCamera) return camera;
  return nullptr;
}

}  // namespace

void CircleDraw::OnStart() {
  if (const RectTransform* rect = transform().asRect())
    orginPoint = {rect->anchoredPosition().x, rect->anchoredPosition().y, 0};
  startDir = -transform().right().xy();
  if (target) target->transform().set_localPosition(startPoint());
  autoPos = startPoint();
  if (!uiCamera) uiCamera = FindInterfaceCamera();
  MakeRingMaterial();
}

void CircleDraw::MakeRingMaterial() {
  if (!circleImage) return;
  if (!m_AdditiveMaterial) {
    const Handle<Shader> shader = XShader::GetShader(c_AdditiveShader);
    if (shader) m_AdditiveMaterial = MakeAsset<Material>(shader);
  }
  if (m_AdditiveMaterial) circleImage->set_material(m_AdditiveMaterial);
}

void CircleDraw::OnUpdate() {
  CheckPress();
  if (isAuto) return StepAuto();
  StepReturn();
  StepDrag();
}

// A press takes hold only in the frame the touch begins, and only if the target itself is among
// the hits; it need not be the topmost. Without a touch, onDragUp is called on every frame, not
// just on release.
void CircleDraw::CheckPress() {
  // The input shows the left mouse button as touch 0 where there is no touch screen.
  if (Input::touchCount() == 0) {
    canDrag = false;
    onDragUp();
    return;
  }
  const Touch first = Input::GetTouch(0);
  if (first.phase != TouchPhase::Began || !target) return;
  for (const RaycastResult& hit : EventSystem::RaycastAll(first.position)) {
    if (hit.sceneObject != target) continue;
    canDrag = true;
    onDragDown();
    return;
  }
}

// Only the horizontal place counts: the height follows from the circle, and a p beyond either end
// pins the knob there. With distance 100 and the origin at x 0, p = 60 gives (60, -80), p = 0 the
// lowest point (0, -100), and p = 150 the right end (100, 0).
void CircleDraw::PlaceKnob(float p) {
  const float diff = p - orginPoint.x;
  Vector2 knob{p > orginPoint.x ? distance : -distance, 0};
  if (std::abs(diff) <= distance) knob = {diff, -std::sqrt(distance * distance - diff * diff)};
  currentPos = {knob.x, knob.y, currentPos.z};
  target->transform().set_localPosition(currentPos);
  currentDir = knob;
  currentAngle = Angle(currentDir, startDir);
}

bool CircleDraw::ReachedTarget() const { return std::abs(currentAngle - targetAngle) <= c_AngleSlack; }

void CircleDraw::StepDrag() {
  if (!canDrag || !target || isEnd || !baseRect) return;
  const Handle<Camera> camera = uiCamera;
  const std::optional<Vector2> local =
      RectUtility::ScreenPointToLocalPoint(*baseRect, Input::mousePosition().xy(), camera.Get());
  if (!local) return;
  PlaceKnob(local->x);
  // The angle snaps to the target before the report, so an end within the slack counts as a full
  // 1: with a target of 180, 179.2 is reported as 180 / 180. onEnd runs before that report.
  if (ReachedTarget()) {
    canDrag = false;
    isEnd = true;
    currentAngle = targetAngle;
    onEnd();
  }
  ReportProgress();
}

void CircleDraw::ReportProgress() {
  if (!onValueChanged) return;
  // A target of no angle counts as reached.
  const float value = targetAngle == 0 ? 1 : currentAngle / targetAngle;
  // Measured against the last value reported, so slow movement adds up until it passes the step.
  // The ring follows the same reports and stays unlit without a listener.
  if (std::abs(value - currentValue) <= c_ReportStep) return;
  currentValue = value;
  onValueChanged(value);
  UpdateRing(value);
}

// Tells only of its end, through onEnd. With a target of 90, a frame that goes from 88.5 to 92
// never lands within the slack, yet 92 is past the target and ends the move.
void CircleDraw::StepAuto() {
  if (!canAutoMove || !target) return;
  autoPos.x += AutoMoveSpeed * Time::deltaTime();
  PlaceKnob(autoPos.x);
  // Reaching or passing the target ends the move: a fast knob may step over the slack.
  if (!ReachedTarget() && currentAngle < targetAngle) return;
  isEnd = true;
  currentAngle = targetAngle;
  canAutoMove = false;
  onEnd();
}

void CircleDraw::StepReturn() {
  // Only a knob let go short of the target returns; one that reached the end stays until Reset.
  if (canDrag || isEnd || currentAngle <= 0 || !target) return;
  Transform& knob = target->transform();
  knob.set_localPosition(startPoint());
  const float x = std::max(-distance, knob.localPosition().x - resetSpeed * Time::deltaTime());
  const float y = -std::sqrt(std::max(distance * distance - x * x, 0.0f));
  knob.set_localPosition({x, y, currentPos.z});
  currentDir = knob.localPosition().xy() - orginPoint.xy();
  currentAngle = Angle(currentDir, startDir);
  if (std::abs(currentAngle) > c_AngleSlack) return;
  currentAngle = 0;
  knob.set_localPosition({-distance, orginPoint.y, currentPos.z});
}

// Each report adds 0.03 to the glow and each timer tick takes 0.015 off. From the default 0.2, one
// report gives 0.23, which the 16th tick brings below zero, ending the timer. The check on
// m_TimeId keeps a single timer, so quick reports build up glow without speeding the fade.
void CircleDraw::UpdateRing(float value) {
  if (!circleImage || !m_AdditiveMaterial) return;
  m_AdditiveMaterial->SetFloat("_Range", value);
  circleValue += c_GlowGain;
  if (m_TimeId == 0)
    m_TimeId = TimerManager::AddTimer({this, &CircleDraw::DecayTick}, c_DecayInterval, 0, c_DecayDelay, true);
}

void CircleDraw::DecayTick() {
  circleValue -= c_GlowDecay;
  if (m_AdditiveMaterial) m_AdditiveMaterial->SetFloat("_ShowRange", circleValue);
  if (circleValue > 0) return;
  circleValue = 0;
  ClearTimer();
}

void CircleDraw::ClearTimer() {
  if (m_TimeId != 0) TimerManager::DelTimer(m_TimeId);
  m_TimeId = 0;
}

// isAuto stays set after the move ends and through Reset, so dragging stays off until isAuto is
// cleared.
void CircleDraw::PlayAutoMove(float moveSpeed, float angle) {
  AutoMoveSpeed = moveSpeed;
  targetAngle = angle;
  isAuto = canAutoMove = true;
  autoPos = startPoint();
}

void CircleDraw::Reset() {
  canDrag = isEnd = false;
  currentAngle = currentValue = 0;
  currentPos = startPoint();
  if (target) target->transform().set_localPosition(currentPos);
  ClearTimer();
}

void CircleDraw::OnDestroy() {
  onDragUp = onDragDown = onEnd = nullptr;
  onValueChanged = nullptr;
  ClearTimer();
}

void DrawCirclePath::OnUpdate() {
  if (!m_Transform) return;
  constexpr float c_LeastTheta = 0.0001f;
  // The least step first, so that a step that is not a number takes it too.
  const float theta = std::max(c_LeastTheta, m_Theta);
  // Counted in steps, so that a float sum does not drift past the last point.
  const int steps = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> / theta));
  m_Points.clear();
  m_Points.reserve(steps);
  for (int i = 0; i < steps; ++i) {
    const float angle = static_cast<float>(i) * theta;
    // Rounding in the division above may add a step that lands on the full turn and repeats the
    // first point. At 0.1 there are 63 points, the last at 6.2.
    if (angle >= 2 * std::numbers::pi_v<float>) break;
    m_Points.emplace_back(m_Radius * std::cos(angle), 0, m_Radius * std::sin(angle));
  }
  DebugLines::DrawPolyline(m_Points, true, m_Color, 0, m_Transform.Get());
}

}  // namespace waystone
