/*
 * Tells triggers and the colliders that touch them when contact begins, lasts and ends.
 * WatchTriggers adds Pass to the fixed update; Pass gathers the pairs through NoteTouching, sorts
 * them and walks them beside the last step's sorted pairs, so that a single run through both lists
 * separates the three cases. Both lists live in one static Watch between steps.
 */
#include "engine/objects/frame.h"
#include "engine/physics/queries.h"

// At each fixed step, before the updates, each trigger notes what it touches, and the pairs that began,
// lasted and ended are told.
namespace waystone::physics {
namespace {

/// A trigger first; of two triggers, the one that sorts first.
struct Pair {
  Handle<Collider> first;
  Handle<Collider> second;
  friend bool operator==(const Pair&, const Pair&) = default;
  friend bool operator<(const Pair& a, const Pair& b) {
    return a.first < b.first || (a.first == b.first && a.second < b.second);
  }
};

struct Watch {
  std::vector<Pair> before;
  std::vector<Pair> now;
  std::vector<Handle<Collider>> touching;
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

using Method = void (TriggerHandler::*)(Handle<Collider>);
using Notice = Event<Handle<Collider>> Collider::*;

void Tell(Handle<Collider> self, Handle<Collider> other, Notice event, Method method) {
  // An earlier handler may have destroyed the collider, so `self` is checked before its event and
  // again after it. `other` is passed on unchecked and may be gone by the time an exit is told.
  if (!self) return;
  ((*self).*event).InvokeGuarded(other);
  if (!self) return;
  // A copy: handlers may add and remove components.
  const std::vector<Handle<Component>> components(self->sceneObject().components().begin(),
                                                  self->sceneObject().components().end());
  for (const Handle<Component>& component : components) {
    auto* handler = component && component->isActiveAndEnabled()
                        ? dynamic_cast<TriggerHandler*>(component.Get())
                        : nullptr;
    if (handler) Guarded([&] { (handler->*method)(other); });
  }
}

void TellBoth(const Pair& pair, Notice event, Method method) {
  Tell(pair.first, pair.second, event, method);
  Tell(pair.second, pair.first, event, method);
}

void NoteTouching(const btCollisionObject& object, Watch& watch) {
  Collider& trigger = Body::ColliderOf(object);
  const Filter filter{.layerMask = Physics::GetLayerCollisionMask(trigger.sceneObject().layer()),
                      .ignoredObject = &trigger.sceneObject()};
  watch.touching.clear();
  Touching touching(watch.touching);
  Overlap(object, filter, touching);
  for (const Handle<Collider>& other : watch.touching) {
    if (!other->isTrigger) {
      watch.now.push_back({trigger, other});
    } else if (Handle<Collider>(&trigger) < other) {  // the other trigger finds the pair too
      watch.now.push_back({trigger, other});
    }
  }
}

void Pass() {
  Watch& watch = TheWatch();
  watch.now.clear();
  // All pairs are gathered before anyone is told, because a handler that adds or removes collision
  // objects would disturb this loop.
  const btCollisionObjectArray& objects = Body::CurrentWorld().getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    if (Body::ColliderOf(*objects[i]).isTrigger) NoteTouching(*objects[i], watch);
  }
  std::sort(watch.now.begin(), watch.now.end());
  std::swap(watch.before, watch.now);  // `now` holds the last frame's from here on
  auto earlier = watch.now.begin();
  for (const Pair& pair : watch.before) {
    // An old pair that sorts before the current one is missing from the new list, so it has ended.
    // With (A, C), (B, C) before and (B, C), (D, C) now, the first ends, the second lasts and the
    // third begins.
    for (; earlier != watch.now.end() && *earlier < pair; ++earlier)
      TellBoth(*earlier, &Collider::onTriggerExit, &TriggerHandler::OnTriggerExit);
    const bool lasts = earlier != watch.now.end() && *earlier == pair;
    if (lasts) ++earlier;
    lasts ? TellBoth(pair, &Collider::onTriggerStay, &TriggerHandler::OnTriggerStay)
          : TellBoth(pair, &Collider::onTriggerEnter, &TriggerHandler::OnTriggerEnter);
  }
  for (; earlier != watch.now.end(); ++earlier)
    TellBoth(*earlier, &Collider::onTriggerExit, &TriggerHandler::OnTriggerExit);
}

}  // namespace

void WatchTriggers() {
  // The static is initialised once, so further calls do not add Pass again.
  static const bool c_Watching = (Frame::On(Phase::FixedUpdate).Add(&Pass), true);
  (void)c_Watching;
}

}  // namespace waystone::physics
