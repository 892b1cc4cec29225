/*
 * Handles what the player and the scripts do to a node avatar: clicks on the model, drags, and
 * moves along a path. A click is turned into a ray from the interface camera, and the name of the
 * object it hits goes to the script. Drags are left to an XTouchRotTarget component that is
 * pointed at the pivot, so mAwake must have run before a drag target is set.
 */
#include "core/camera/xcamera.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "ui/avatars/node/xgui_node_avatar.h"
#include "ui/avatars/stage/path_moves.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {

// An empty callback takes the click component off the target again.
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
  // Pixels become fractions of the screen: x 540 on a width of 1080 gives 0.5.
  const Vector2 viewport{event.position.x / static_cast<float>(Screen::width()),
                         event.position.y / static_cast<float>(Screen::height())};
  const std::optional<RaycastHit> hit = Physics::Raycast(camera->ViewportPointToRay(viewport));
  if (!hit || !hit->collider) return;
  tempRaycastHit = *hit;
  if (m_OnClickAvatar) m_OnClickAvatar(hit->collider->sceneObject().name());
}

void XGUINodeAvatar::TakeDragComponent(Handle<Transform> target) {
  m_XTouchRotTarget = &target->sceneObject().GetOrAddComponent<XTouchRotTarget>();
  // The pivot is handed over, not the model node, so scripts can still place the model while it is
  // dragged.
  m_XTouchRotTarget->target = m_Pivot;
}

void XGUINodeAvatar::SetDragTarget(Handle<Transform> target) {
  if (target) TakeDragComponent(target);
}

void XGUINodeAvatar::SetDragUITarget(Handle<Transform> target) {
  if (!target) return;
  TakeDragComponent(target);
  // isDraw is copied at this moment, so it has to be set before the call.
  m_XTouchRotTarget->isUIMove = isDraw;
  std::vector<Handle<Component>>& drawings = m_XTouchRotTarget->UIDrawsAvatar;
  // Repeated calls must not list the drawing twice, or one drag would handle it twice.
  if (std::ranges::find(drawings, Handle<Component>(this)) == drawings.end()) drawings.emplace_back(this);
}

void XGUINodeAvatar::Move_AddFind3DLua(LuaValue path, Callback<void()> done) {
  if (!m_XAvatarTs) return;
  // A path still running would go on moving the same transform against the new one.
  if (m_PathMove) m_PathMove->Kill(false);
  const Sequence::Ptr sequence = Tweens::NewSequence();
  AppendPathMoves(*sequence, *m_XAvatarTs, path);
  m_PathDone = std::move(done);
  sequence->AppendCallback({this, &XGUINodeAvatar::PathEnded});
  m_PathMove = sequence;
}

void XGUINodeAvatar::PathEnded() {
  // Cleared before the script is called, because the script may start another path, whose handle
  // would otherwise be wiped. The local copy keeps the callback alive while m_PathDone is
  // replaced.
  m_PathMove = nullptr;
  if (const Callback<void()> done = m_PathDone) done();
}

}  // namespace waystone
