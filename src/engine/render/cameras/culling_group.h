#pragma once

#include <memory>

#include "engine/render/cameras/camera.h"

namespace waystone {

struct BoundingSphere {
  Vector3 position;
  float radius = 0;
};

struct CullingGroupEvent {
  bool hasBecomeVisible() const { return isVisible && !wasVisible; }
  bool hasBecomeInvisible() const { return wasVisible && !isVisible; }

  int index = 0;
  bool isVisible = false;
  bool wasVisible = false;
  int currentDistance = 0;
  int previousDistance = 0;
};

/// Tests spheres against a camera's view and against distance bands, in every frame's culling phase,
/// and reports each change. Band 0 is nearer than the first limit, measured to the sphere's surface;
/// what lies beyond the last limit is in the band of their number, and is not visible. A sphere starts
/// out invisible and in that band. Without a camera nothing changes. Main thread only.
class CullingGroup {
 public:
  /// It works for as long as it is held.
  static std::shared_ptr<CullingGroup> Create();

  bool IsVisible(int index) const { return StateOf(index).isVisible; }
  int GetDistance(int index) const { return StateOf(index).band; }
  /// Writes the indexes, from `firstIndex` on, of the spheres that are visible or are not. Returns how many.
  int QueryIndices(bool visible, std::span<int> result, int firstIndex = 0) const;

  bool enabled = true;
  Handle<Camera> targetCamera;
  /// Where distances are measured from; without one, the camera.
  Handle<Transform> distanceReference;
  /// Rising.
  std::vector<float> boundingDistances;
  /// Read every frame.
  std::vector<BoundingSphere> spheres;
  Callback<void(CullingGroupEvent)> onStateChanged;

 private:
  struct State {
    bool isVisible;
    int band;
  };

  /// What a frame's verdicts are made of, read once: the tests then touch nothing but the spheres
  /// and their states.
  struct View {
    Frustum frustum;
    Vector3 reference;
    const float* limits;
    int limitCount;
  };

  static void CullAll();
  void Cull();
  /// The first index from `index` on whose state would change, or the count.
  size_t CullUnchanged(const View& view, size_t index) const;
  [[gnu::always_inline]] static State StateNow(const View& view, const BoundingSphere& sphere);
  State unseen() const { return {false, Count(boundingDistances)}; }
  State StateOf(int index) const;

  std::vector<State> m_States;
};

}  // namespace waystone
