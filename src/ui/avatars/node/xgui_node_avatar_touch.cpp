#include "core/camera/xcamera.h"
#include "engine/base/checked.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "ui/avatars/node/xgui_node_avatar.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {

void XGUINodeAvatar::SetClickAvatar(Callback<void(std::string)> callback, Handle<Transform> target) {
  if (callback == m_OnClickAvatar || !target) return;
  m_OnClickAvatar = callback;
  SceneObject& object = target->sceneObject();
  if (m_OnClickAvatar) {
    object.GetOrAddComponent<XTouchClick>().onClick = {this, &XGUINodeAvatar::OnClickModel};
  } else if (const Found<XTouchClick> click = object.GetComponent<XTouchClick>()) {
    click->DestroyImmediate();
  }
}

// Whether the interface camera is on is not asked: it draws the model, so it sees it.
void XGUINodeAvatar::OnClickModel(PointerEventData& event) {
  const Handle<Camera> camera = XCamera::guiCamera();
  if (!camera) return;
  const Vector2 viewport{event.position.x / static_cast<float>(Screen::width()),
                         event.position.y / static_cast<float>(Screen::height())};
  const std::optional<RaycastHit> hit = Physics::Raycast(camera->ViewportPointToRay(viewport));
  if (!hit || !hit->collider) return;
  tempRaycastHit = *hit;
  if (m_OnClickAvatar) m_OnClickAvatar(hit->collider->sceneObject().name());
}

void XGUINodeAvatar::TakeDragComponent(Handle<Transform> target) {
  m_XTouchRotTarget = &target->sceneObject().GetOrAddComponent<XTouchRotTarget>();
  m_XTouchRotTarget->target = m_Pivot;
}

void XGUINodeAvatar::SetDragTarget(Handle<Transform> target) {
  if (target) TakeDragComponent(target);
}

void XGUINodeAvatar::SetDragUITarget(Handle<Transform> target) {
  if (!target) return;
  TakeDragComponent(target);
  m_XTouchRotTarget->isUIMove = isDraw;
  std::vector<Handle<Component>>& drawings = m_XTouchRotTarget->UIDrawsAvatar;
  if (std::ranges::find(drawings, Handle<Component>(this)) == drawings.end()) drawings.emplace_back(this);
}

void XGUINodeAvatar::Move_AddFind3DLua(LuaValue path, Callback<void()> done) {
  if (!m_XAvatarTs) return;
  if (m_PathMove) m_PathMove->Kill(false);
  const Sequence::Ptr sequence = Tweens::NewSequence();
  if (path.isTable()) {
    for (const auto& [key, entry] : path.entries()) {
      if (!entry.isTable()) continue;
      // Coordinates are whole units.
      const Vector3 point{static_cast<float>(Truncate<int>(entry.Get<double>("x"))),
                          static_cast<float>(Truncate<int>(entry.Get<double>("y"))),
                          static_cast<float>(Truncate<int>(entry.Get<double>("z")))};
      const int ease = Truncate<int>(entry.Get<double>("ease"));
      const bool known = ease >= 0 && ease < static_cast<int>(Ease::Custom);
      sequence->Append(TransformTweens::Move(*m_XAvatarTs, point, entry.Get<float>("time"))
                           ->SetEase(known ? static_cast<Ease>(ease) : Ease::Linear));
    }
  }
  m_PathDone = std::move(done);
  sequence->AppendCallback({this, &XGUINodeAvatar::PathEnded});
  m_PathMove = sequence;
}

void XGUINodeAvatar::PathEnded() {
  m_PathMove = nullptr;
  if (const Callback<void()> done = m_PathDone) done();
}

}  // namespace waystone
