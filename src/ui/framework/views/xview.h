#pragma once

#include "engine/objects/scene_object.h"
#include "engine/script/lua_value.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {

/// The widgets that a screen's author lists for its script, each under a name.
struct EngineObjectStructure {
  struct EngineObject {
    std::string name;
    /// What the component was picked from; for authoring tools.
    Handle<Object> target;
    /// A component or a scene object.
    Handle<Object> component;
  };

  std::vector<EngineObject> engineObjects;
};

/// The root of a screen, and the base of the container widgets. It hands the listed widgets to the
/// screen's script, and when it ends leaves no function of that script referenced.
class XView : public Component, public XIEvent {
 public:
  using ViewEvent = Event<>;

  /// Where hidden views, nodes and recycled items are parked.
  static constexpr Vector3 s_visiblePos{-9999, -9999, 0};

  /// Writes each listed widget into the table under its name, and keeps the table until the end.
  void InitInject(LuaValue tab);
  /// The first of that name.
  Handle<Object> Get(std::string_view name) const;
  /// Parks it, or returns it to where the first call found it.
  void SetPositionVisible(bool b);
  /// Fires `onDestroy`, once in the view's life.
  void ClearEvent() override;

  EngineObjectStructure Objects;
  ViewEvent onDestroy;

 protected:
  void OnStart() override {}
  void OnDestroy() override;
  /// For a view whose end fires no `onDestroy`: lets go of the script's table and of the event's
  /// listeners, without calling them.
  void ReleaseScriptReferences();

 private:
  template <class>
  friend struct Bindings;

  LuaValue m_InjectLuaTable;
  std::optional<Vector3> m_DefaultPos;
};

}  // namespace waystone
