#pragma once

#include <string>
#include <vector>

#include "engine/objects/routine.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Shows a small effect wherever a finger touches the screen, or the left button is pressed: it loads
/// an effect template when it starts, keeps a pool of instances under its own rectangle, places one
/// at each new touch and hides it again after its life time. Effects started in different frames are
/// at least `intervalTime` apart; a frame shows at most two, for the first two fingers. Disabling
/// gives the template back, so that the component shows nothing more until it starts again.
class XScreenTouchEffect final : public Component {
 public:
  float effectLifeTime = 0.8f;
  float intervalTime = 0.15f;
  std::string templateName = "ui_dianji_eff.tpl";
  Handle<SceneObject> rawTemplate;

 private:
  template <class>
  friend struct Bindings;

  void OnStart() override { StartRoutine(Begin()); }
  void OnUpdate() override;
  void OnDisable() override;

  Routine Begin();
  Routine LoadEffect(std::string assetName);
  void PlayTouches();
  void PlayEffect(Vector3 pos);
  Handle<Transform> CreateEffect();
  Handle<Transform> Made();
  Routine PlayRoutine(Handle<Transform> ts);
  void ReleaseTemplate();

  /// Hidden instances, the last hidden on top.
  std::vector<Handle<Transform>> m_Pool;
  Handle<RectTransform> m_Transform;
  float m_LastTime = 0;
};

}  // namespace waystone
