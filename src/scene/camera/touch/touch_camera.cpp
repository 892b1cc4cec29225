/*
 * Pans a camera sideways between two limits, lets it glide on after a release, and moves it toward
 * or away from a target by pinch. OnUpdate first advances or ends the glide and then reads the
 * touches, and a moving drag or pinch cancels the glide. Panning and gliding share targetPan and
 * _dir: a drag leaves its last step in _dir, and the glide wears it down. Apart from that, the
 * class places titles, cloned on first use, on a canvas of its own.
 */
#include "scene/camera/touch/touch_camera.h"

#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/objects/time.h"
#include "engine/render/screen.h"
#include "scene/camera/touch/finger_pair.h"

namespace waystone {
namespace {

constexpr const char* c_TargetName = "Main_Camera_Target";
constexpr float c_PixelsPerUnit = 10;
constexpr float c_PushBackStep = 0.5f;
// The share of the drag's last step with which the glide begins.
constexpr float c_GlideShare = 0.3f;
constexpr float c_EditorGlideShare = 0.7f;

constexpr float c_TitleDistance = 10;
constexpr Vector2 c_TitleResolution{720, 1280};
/// On a screen that is taller than this for its width, titles scale with the width.
constexpr float c_TallScreen = 1.7f;

}  // namespace

void TouchCamera::OnStart() {
  const Handle<SceneObject> found = SceneObject::Find(c_TargetName);
  target = (found ? *found : SceneObject::Create(c_TargetName)).transform();
  CreateTitleCanvas();
  // Panning and gliding write this position back to the camera, so it has to start from where the
  // camera stands.
  targetPan = transform().position();
  TakeDistance();
  SmoothTime = 1;
  isEditor = false;
}

void TouchCamera::TakeDistance() {
  if (target) targetDistance = currentDistance = Distance(transform().position(), target->position());
}

void TouchCamera::OnUpdate() {
  if (Input::GetMouseButtonUp(0)) _underInertia = true;
  // Once _time passes SmoothTime the other branch resets the glide's state, ready for the next
  // release.
  if (_underInertia && _time <= SmoothTime && canPan) {
    Glide();
  } else {
    ClearInertia();
  }

  if (Input::touchCount() == 0) {
    getCurrentDA = true;
    return;
  }
  // The distance is measured once for each series of touches. The flag is tested second, so it is
  // not used up while dragging is not yet allowed.
  if (isCanDrawByTouch && std::exchange(getCurrentDA, false)) TakeDistance();
  if (const std::optional<FingerPair> fingers = FingerPair::Current()) {
    if (canScale) FollowPinch(*fingers);
  } else {
    if (isCanDrawByTouch) FollowDrag(Input::GetTouch(0));
    m_isSinleFinger = true;
  }
}

void TouchCamera::Glide() {
  const bool isAtLowEdge = targetPan.x < rLength + offset;
  if (isAtLowEdge || targetPan.x > lLength - offset) {
    // The push back replaces whatever speed was left. With lLength 10, offset 1 and x at 9.8, two
    // steps of 0.5 lead to 8.8; there the camera rests, since huadong also bars the ordinary
    // glide.
    if (!std::exchange(huadong, true)) _dir = c_PushBackStep;
    targetPan.x += isAtLowEdge ? std::abs(_dir) : -std::abs(_dir);
  } else if (!huadong) {
    // Scaled once for each glide: a last drag step of 2 starts the glide at 0.6, or at 1.4 with
    // isEditor.
    if (!std::exchange(flag2, true)) _dir *= isEditor ? c_EditorGlideShare : c_GlideShare;
    targetPan.x -= _dir;
  }
  transform().set_position(targetPan);
  // _time is both the clock and the share taken off, so the first frame, at 0, keeps the full step
  // and later frames brake harder and harder.
  _dir = Lerp(_dir, 0, _time);
  _time += Time::smoothDeltaTime();
}

void TouchCamera::ClearInertia() {
  huadong = flag2 = _underInertia = false;
  _time = 0;
}

void TouchCamera::FollowDrag(const Touch& touch) {
  if (touch.phase == TouchPhase::Moved) {
    ClearInertia();
    if (canPan) moveScreen(touch.deltaPosition);
  } else if (touch.hasEnded()) {
    // One permission covers one drag; moveScreenToLua grants the next.
    isCanDrawByTouch = false;
    _underInertia = true;
  }
}

void TouchCamera::FollowPinch(const FingerPair& fingers) {
  // Starting afresh here keeps the distance of an earlier pinch from counting as spread, which
  // would make the camera leap. The flag stays set until both fingers move in the same frame.
  if (m_isSinleFinger || fingers.second.phase == TouchPhase::Began) m_OldFingerDistance = fingers.distance();
  if (!fingers.BothAre(TouchPhase::Moved)) {
    if (fingers.first.hasEnded()) _underInertia = true;
    return;
  }
  ClearInertia();
  const float spread = fingers.distance() - std::exchange(m_OldFingerDistance, fingers.distance());
  m_isSinleFinger = false;
  // A spread of 40 pixels in 0.02 seconds at a sensitivity of 10 brings the wanted distance from
  // 50 to 42. With a damper of 5 the camera then covers a tenth of the gap, to 49.2.
  targetDistance = Clamp(targetDistance - spread * Time::deltaTime() * mouseSettings.wheelSensitivity,
                         distanceRange.min, distanceRange.max);
  currentDistance = Lerp(currentDistance, targetDistance, damper * Time::deltaTime());
  transform().set_position(target->position() - transform().forward() * currentDistance);
}

void TouchCamera::moveScreen(Vector2 delta) {
  _dir = delta.x / c_PixelsPerUnit * speed;
  // rLength is the lower limit and lLength the upper one. _dir keeps the whole step even where the
  // limit cuts the move short.
  targetPan.x = std::min(lLength, std::max(targetPan.x - _dir, rLength));
  transform().set_position(targetPan);
  if (!targetChild) return;
  const float offMiddle = target->position().x - (rLength + lLength) / 2;
  // With limits of -10 and 30, a target at x 15 is 5 off the middle, so a switchPos of 2 puts the
  // child at -10.
  targetChild->set_anchoredPosition({-switchPos * offMiddle, targetChild->anchoredPosition().y});
}

void TouchCamera::moveScreenToLua(Vector2 delta) {
  if (isEditor) return moveScreen(delta);
  isCanDrawByTouch = true;
}

void TouchCamera::CreateTitleCanvas() {
  SceneObject& object = SceneObject::Create("TitleCanvas", transform().parent());
  auto& canvas = object.AddComponent<Canvas>();
  canvas.set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas.set_worldCamera(GetComponent<Camera>());
  canvas.set_planeDistance(c_TitleDistance);
  canvas.set_sortingOrder(1);
  auto& scaler = object.AddComponent<CanvasScaler>();
  scaler.set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution(c_TitleResolution);
  // 1 matches the height and 0 the width: a screen of 1536 by 2048 has a ratio of 1.33 and gives
  // 1, one of 1080 by 1920 has 1.78 and gives 0.
  scaler.set_matchWidthOrHeight(Screen::size().y / Screen::size().x < c_TallScreen ? 1 : 0);
  titleCanvasTrans = object.transform();
}

void TouchCamera::ShowTitle(const std::string& name, Vector3 v3, Handle<Camera> cam) {
  if (!titleCanvasTrans) return;
  // A failed search is remembered too, as an empty handle, so its error is logged once for each
  // name and later calls return without a title.
  if (!m_titleDic.contains(name)) m_titleDic.emplace(name, CloneTitle(name));
  const Handle<RectTransform> title = m_titleDic[name];
  const std::optional<Vector2> localPoint =
      RectUtility::ScreenPointToLocalPoint(*titleCanvasTrans, v3.xy(), cam.Get());
  // A local point of exactly zero is treated like a failed conversion, and the title stays where
  // it was.
  if (!title || !localPoint || *localPoint == Vector2::zero) return;
  if (const Vector3 place(*localPoint, v3.z); title->anchoredPosition3D() != place)
    title->set_anchoredPosition3D(place);
}

Handle<RectTransform> TouchCamera::CloneTitle(const std::string& name) const {
  const std::string path = "architecture/Canvas/Viewport/" + name;
  const Handle<Transform> parent = transform().parent();
  const Handle<RectTransform> source =
      parent ? EngineExtension::FindComponent<RectTransform>(*parent, path) : nullptr;
  if (!source) {
    XLogger::ERROR_Format("TouchCamera::ShowTitle there is no title at \"{0}\"", path);
    return nullptr;
  }
  RectTransform& title =
      *SceneObject::Instantiate(source->sceneObject(), titleCanvasTrans).transform().asRect();
  title.set_localScale(Vector3::one);
  title.set_localRotation(Quaternion::identity);
  title.set_anchoredPosition3D(Vector3::zero);
  // Hidden after the copy is made, so that the copy does not start out hidden as well.
  source->sceneObject().SetActive(false);
  return title;
}

}  // namespace waystone
