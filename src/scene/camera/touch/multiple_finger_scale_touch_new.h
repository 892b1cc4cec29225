#pragma once

#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

/// Turns the wheel and a pinch into steps of zoom, while the selected object of the interface is one
/// of its check objects. Otherwise the wheel presses what is under the mouse, which selects that.
class MultipleFingerScaleTouchNew final : public Component {
 public:
  /// Positive zooms out.
  using Zoom = Callback<void(float)>;
  using Objects = std::vector<Handle<SceneObject>>;

  void Init(Zoom zoomCb, Objects objs);
  void InitByObjs(Zoom zoomCb, const std::optional<Objects>& objs);
  /// The root and all below it, active or not.
  void InitByRoot(Zoom zoomCb, Handle<SceneObject> checkRootObj);
  void UpdateCheckObjByObjs(const std::optional<Objects>& objs);
  void UpdateCheckObjByRoot(Handle<SceneObject> checkRootObj);
  void AddCheckObj(Handle<SceneObject> checkObj);
  void Reset();

 private:
  void OnUpdate() override;

  void FollowWheel(float wheel) const;
  void FollowPinch();
  bool IsCheckObjSelected() const;

  Zoom _zoomCb;
  Objects _checkObjs;
  bool _isZooming = false;
  /// The last step, which fingers that are held still repeat.
  float _zoomDistance = 0;
  float _lastDis = 0;
};

}  // namespace waystone
