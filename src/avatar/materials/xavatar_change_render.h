#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Draws the material "hl_0201" before or after "hl_02" by how far the object two levels up has
/// turned about its Y axis: inside [`rangeRotLeft`, `rangeRotRight`] degrees it gets
/// `renderRotQueue1`, outside `renderRotQueue2`, while "hl_02" stays at 3500. The queues are set on
/// the shared materials, so every renderer that uses them follows. Main thread only.
class XAvatarChangeRender : public Component {
 public:
  void UpdateOrder(int renderQueue);
  /// Puts "hl_02" back at 3500 and "hl_0201" at 2500.
  void Dispose();

  Handle<Transform> targetPre;
  Handle<Transform> targetRenderer;
  float rangeRotLeft = 112;
  float rangeRotRight = 270;
  int renderRotQueue1 = 3501;
  int renderRotQueue2 = 3499;
  Vector3 localEulerAngles;
  float curEulerAngles = 0;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void SetQueues(int hl02Queue, int hl0201Queue);
};

}  // namespace waystone
