#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/routine.h"
#include "engine/reflect/callback.h"
#include "engine/reflect/handle.h"

namespace waystone {

class SceneObject;
class Transform;

/// A part of a scene object, which owns it; made by SceneObject::AddComponent. Its constructor runs
/// before it has an object and before its stored fields are filled: real work begins in OnWake.
///
/// An error in any of the callbacks is logged and ends only that callback.
/// Include engine/objects/scene_object.h, which completes this class.
class Component : public Object {
 public:
  SceneObject& sceneObject() const { return *m_Owner; }
  Transform& transform() const;
  /// Its object's.
  const std::string& name() const final;
  void set_name(std::string name) final;

  bool enabled() const { return m_Enabled; }
  void set_enabled(bool enabled);
  /// True from just before OnEnable to just before OnDisable.
  bool isActiveAndEnabled() const { return m_Live; }

  // The searches of its object.
  template <class T>
  auto GetComponent() const;
  template <class T>
  auto GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  auto GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  auto GetComponentInParent(bool includeInactive = false) const;

  /// Runs the first step now. The routine ends when the object is deactivated or the component
  /// destroyed, but not when it is disabled. On an inactive object it logs an error and never runs.
  Routine StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
  Routine StartRoutine(std::string_view name, Routine routine);
  void StopRoutines(std::string_view name);
  void StopAllRoutines();

  /// Calls after `seconds` of game time, even while inactive. Stop the result to cancel it.
  Routine CallAfter(float seconds, Callback<void()> call);
  Routine CallRepeatedly(float firstAfter, float interval, Callback<void()> call);
  void CancelCalls();

  void DestroyImmediate() override;

 protected:
  /// Once, when its object is first active; also when the component is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before its first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after OnWake has run. The object's children are still there.
  virtual void OnDestroy() {}

  // The rest reach components that have woken, enabled or not.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  /// The object, or one above it, got another parent.
  virtual void OnParentChanged() {}
  /// A direct child was added, removed or reordered.
  virtual void OnChildrenChanged() {}
  /// The size or pivot of the object's rectangle changed.
  virtual void OnRectChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class Frame;
  friend class RectTransform;
  friend class SceneObject;
  friend class Transform;
  friend class Updates;
  enum Tick : uint8_t { FixedTick, UpdateTick, LateTick, TickCount };

  struct OwnedRoutine {
    Routine routine;
    std::string name;
    bool isCall;
  };

  // These four cost nothing unless overridden: each default, which no one else can call, takes the
  // component off the list of those that get it.
  virtual void OnFixedUpdate();
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  /// The world pose is about to differ. It is not sent again until someone has read the pose, and
  /// may do no more than note the fact.
  virtual void OnTransformChanged() { m_WatchesTransform = false; }

  /// Sends whichever of wake, enable and disable the flags now call for.
  void CatchUp();
  void SetLive(bool live);
  void Notify(void (Component::*callback)());
  /// Disable and destroy callbacks, without leaving the object yet.
  void WindUp();
  Routine Own(Routine routine, std::string_view name, bool isCall);
  void StopOwned(auto matches);

  // The small fields first, in the room that an object's own leave at their end: a component then
  // ends at 80 bytes, and a transform's first cache line beyond it holds a whole line's worth of its own.
  uint8_t m_IgnoredTicks = 0;
  bool m_Enabled = true;
  bool m_Awake = false;
  bool m_Started = false;
  bool m_Live = false;
  bool m_Dying = false;
  bool m_WatchesTransform = true;
  std::array<int, TickCount> m_TickIndex{-1, -1, -1};
  SceneObject* m_Owner = nullptr;
  std::vector<OwnedRoutine> m_Routines;
};

}  // namespace waystone
