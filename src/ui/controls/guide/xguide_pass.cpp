/*
 * Hands pointer events from a covering layer to the objects below it, found by a raycast that
 * leaves out the event's current hit. XGuidePass picks its targets at the press, sends them each
 * event at once and drops them after the click. XPassEvent remembers one object at the press,
 * compares it at the click, and sends the click on at the end of the frame. Both hold a flag while
 * they pass a click, so that a click coming back to the layer in the meantime is ignored.
 */
#include "ui/controls/guide/xguide_pass.h"

#include "core/logging/xlogger.h"
#include "engine/input/events/event_system.h"
#include "engine/objects/routine.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/controls/buttons/xbutton_scale_tween.h"
#include "ui/controls/toggles/xtoggle.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/framework/adaptation/screen_adaptation.h"
#include "ui/framework/lists/xscroll_rect.h"

namespace waystone {
namespace {

/// Set while it lives: an error in a handler ends the pass without leaving the layer locked.
class PassGuard {
 public:
  // The destructor clears the flag and does not restore an earlier value, so callers test the flag
  // before they make a guard: a nested one would unlock the layer too early.
  explicit PassGuard(bool& flag) : m_Flag(flag) { m_Flag = true; }
  PassGuard(const PassGuard&) = delete;
  PassGuard& operator=(const PassGuard&) = delete;
  ~PassGuard() { m_Flag = false; }

 private:
  bool& m_Flag;
};

/// The objects under the pointer, front first, but for the layer's own hit.
std::vector<Handle<SceneObject>> Underneath(const PointerEventData& event) {
  const Handle<SceneObject> top = event.pointerCurrentRaycast.sceneObject;
  std::vector<Handle<SceneObject>> found;
  for (const RaycastResult& hit : EventSystem::RaycastAll(event.position))
    if (hit.sceneObject && hit.sceneObject != top) found.push_back(hit.sceneObject);
  return found;
}

// Calls the tween directly, so that only the look changes. An empty target, or one without the
// tween, is passed over.
void PressLook(const Handle<SceneObject>& target, PointerEventData& event, bool isDown) {
  if (!target) return;
  if (const Handle<XButtonScaleTween> scale = target->GetComponent<XButtonScaleTween>())
    isDown ? scale->OnPointerDown(event) : scale->OnPointerUp(event);
}

}  // namespace

// Collects targets front to back until the count is reached. With `passCount` 1, an enabled button
// that also carries an XGuidePass is taken and raises the limit to 2, so the search goes on and
// takes the next fitting object as well.
std::vector<Handle<SceneObject>> XGuidePass::GetHitObjet(const PointerEventData& event) {
  std::vector<Handle<SceneObject>> targets;
  curPassCount = passCount;
  for (const Handle<SceneObject>& object : Underneath(event)) {
    if (m_blockInstanceID != 0 && object->instanceId() == m_blockInstanceID) continue;
    const Handle<XButton> button = object->GetComponent<XButton>();
    if (button && button->enabled() && object->activeInHierarchy()) {
      targets.push_back(object);
      if (object->GetComponent<XGuidePass>()) ++curPassCount;
    } else if (object->GetComponent<XToggle>() || object->GetComponent<XTouchClick>()) {
      // An object whose button is disabled can still be taken here, if it also has a toggle or a
      // click forwarder.
      targets.push_back(object);
    }
    if (std::ssize(targets) >= curPassCount) break;
  }
  return targets;
}

// An empty list counts as found and is not searched for again; only absent targets, as after a
// click, start a new search.
const std::vector<Handle<SceneObject>>& XGuidePass::Targets(const PointerEventData& event) {
  if (!hitObjs) hitObjs = GetHitObjet(event);
  return *hitObjs;
}

// A press always looks again: a press that ended without a click must not hand its targets on.
void XGuidePass::OnPointerDown(PointerEventData& event) {
  hitObjs = GetHitObjet(event);
  for (const Handle<SceneObject>& target : *hitObjs) PressLook(target, event, true);
  PassEvent(event, EventType::PointerDown);
}

void XGuidePass::OnPointerUp(PointerEventData& event) {
  for (const Handle<SceneObject>& target : Targets(event)) PressLook(target, event, false);
  PassEvent(event, EventType::PointerUp);
}

void XGuidePass::OnPointerClick(PointerEventData& event) {
  // Called for its effect on `hitObjs`: PassEvent sends nothing while that is absent.
  Targets(event);
  PassEvent(event, EventType::PointerClick);
  hitObjs.reset();
}

void XGuidePass::PassEvent(PointerEventData& event, EventType type) {
  if (m_HasPassEvent) return;
  const PassGuard guard(m_HasPassEvent);
  if (!hitObjs || isDraging) return;
  // A handler may start another press: the pass keeps the targets it began with.
  const std::vector<Handle<SceneObject>> targets = *hitObjs;
  for (const Handle<SceneObject>& target : targets) {
    // The handles are weak, so a target destroyed by an earlier target's handler is skipped.
    if (!target) continue;
    if (m_debug) XLogger::INFO("PassEvent你的组件的名字：" + target->name());
    Events::Send(target, type, event);
  }
}

void XPassEvent::OnStart() {
  // An adaptation scale of 1.25 gives a local scale of 1 / 1.25 = 0.8.
  if (isAdpat) transform().set_localScale(Vector3::one / UIAdpat::AdpTargetScale());
}

void XPassEvent::OnDestroy() { DropEvents(onClick); }

// Its own object is passed over too: a layer below another would hand the click to itself at the end of
// every frame.
Handle<SceneObject> XPassEvent::GetHitObjet(const PointerEventData& event) const {
  for (const Handle<SceneObject>& object : Underneath(event)) {
    if (object == &sceneObject()) continue;
    const bool isBlock = object->instanceId() == m_blockInstanceID;
    // With `isPenetrate` off, the hits A, block, B give A, while block, B give nothing. With it
    // on, block, B give B.
    if (!isPenetrate && isBlock) return nullptr;
    if (m_blockInstanceID != 0 && isBlock) continue;
    return object;
  }
  return nullptr;
}

void XPassEvent::OnPointerDown(PointerEventData& event) {
  const Handle<SceneObject> hit = GetHitObjet(event);
  if (!hit) return;
  m_FirstHitGObj = hit;
  PressLook(hit, event, true);
}

// The release goes to the object that was pressed, not to the one now under the pointer, so that
// its pressed look ends even after the pointer has moved.
void XPassEvent::OnPointerUp(PointerEventData& event) { PressLook(m_FirstHitGObj, event, false); }

void XPassEvent::OnPointerClick(PointerEventData& event) { PassClick(event); }

void XPassEvent::PassClick(PointerEventData& event) {
  if (m_HasPassEvent) return;
  const PassGuard guard(m_HasPassEvent);
  const Handle<SceneObject> hit = GetHitObjet(event);
  // A press on A and a click that finds B pass nothing on, and `onClick` stays silent too. Without
  // a remembered object there is nothing to compare, and the click goes to what is found now.
  if (m_FirstHitGObj && m_FirstHitGObj != hit) {
    m_FirstHitGObj = nullptr;
    if (m_debug) XLogger::INFO("按下与松开不是同一个对象，不传递事件");
    return;
  }
  if (hit && !isDraging && !hit->GetComponent<XTouchClick>()) {
    if (m_debug) XLogger::INFO("你的组件的名字：" + hit->name());
    // The routine outlives this call, so it takes shared ownership of the event. As it first waits
    // for the end of the frame, `onClick` below fires before the object gets its click.
    StartRoutine(ExecuteEvent(hit, event.shared_from_this()));
  }
  m_FirstHitGObj = nullptr;
  if (FiresClick(hit)) FireGuarded(onClick);
}

// With `isPreventClick` off, a click over nothing still fires; with it on, there must be an object
// below, and one without the marker.
bool XPassEvent::FiresClick(const Handle<SceneObject>& hit) const {
  return !isPreventClick || (hit && !hit->GetComponent<XPreventClick>());
}

Routine XPassEvent::ExecuteEvent(Handle<SceneObject> hit, std::shared_ptr<PointerEventData> event) {
  co_await EndOfFrame();
  // The object may have been destroyed during the wait.
  if (!hit) co_return;
  if (m_debug) XLogger::INFO("穿透组件的名字：" + hit->name());
  Events::Send(hit, EventType::PointerClick, *event);
}

void XPassEvent::OnBeginDrag(PointerEventData& event) {
  if (!isAll) return;
  // While this is set, PassClick sends no click below, though `onClick` can still fire.
  isDraging = true;
  PassHitObjet(event, EventType::BeginDrag);
}

void XPassEvent::OnDrag(PointerEventData& event) {
  if (isAll) PassHitObjet(event, EventType::Drag);
}

void XPassEvent::OnEndDrag(PointerEventData& event) {
  if (!isAll) return;
  isDraging = false;
  PassHitObjet(event, EventType::EndDrag);
}

// Searches anew for each event, so a drag reaches the scroll rectangles that are under the pointer
// at that moment. Unlike the click, it does not stop at the first one.
void XPassEvent::PassHitObjet(PointerEventData& event, EventType type) {
  for (const Handle<SceneObject>& object : Underneath(event)) {
    if (m_blockInstanceID != 0 && object->instanceId() == m_blockInstanceID) continue;
    scroll = object->GetComponent<XScrollRect>();
    if (scroll) Events::Send(object, type, event);
  }
}

}  // namespace waystone
