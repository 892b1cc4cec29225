/*
 * Moves a full culling group of spheres through 200 frames and times it against a plain loop that
 * works out the same distance band and visibility for each. Both sides take their positions from
 * one function, so they see the same movement.
 */
#include "bench/bench.h"
#include "engine/objects/frame.h"
#include "scene/culling/xculling_group.h"

namespace waystone {
namespace {

constexpr int c_Spheres = XCullingGroup::m_CapacitySize;
constexpr int c_Frames = 200;

struct Walker final : XCullingGroup::ICulling {
  void OnXCullingVisible(bool) override { ++changes; }
  void OnXCullingDistance(int, int) override { ++changes; }
  std::string ToString() const override { return "walker"; }
  int changes = 0;
};

// Rows of 32 along x that drift along z and jump back every 50 frames. Sphere 100 in frame 10 is
// at x = -12 and z = 3 - 4 + 1 = 0.
Vector3 PlaceOf(int sphere, int frame) {
  return Vector3(sphere % 32 - 16, 0, sphere / 32 - 4 + frame % 50 * 0.1f);
}

}  // namespace

BENCHMARK(culling) {
  XCullingGroup& group = SceneObject::Create("group").AddComponent<XCullingGroup>();
  Camera& camera = group.sceneObject().AddComponent<Camera>();
  group.set_targetCamera(camera);
  group.set_distances({5, 10, 20});
  std::vector<Walker> walkers(c_Spheres);
  for (Walker& walker : walkers) group.AddCullingObject(walker);
  const auto ours = [&] {
    for (int frame = 0; frame < c_Frames; ++frame) {
      for (int i = 0; i < c_Spheres; ++i) group.UpdateBoundingSphere(walkers[i], PlaceOf(i, frame), 0.5f);
      Frame::On(Phase::Culling).Invoke();
    }
  };

  std::vector<std::pair<bool, int>> states(c_Spheres);
  const std::vector<float> limits = group.distances();
  const auto plainLoop = [&] {
    for (int frame = 0; frame < c_Frames; ++frame) {
      const Frustum frustum = camera.frustum();
      for (int i = 0; i < c_Spheres; ++i) {
        const Vector3 place = PlaceOf(i, frame);
        // Measured from the origin to the sphere's near side. A centre 7 away gives 6.5, which is
        // past 5 but not 10, so band 1. Band 3 lies beyond the last limit and counts as not
        // visible, whatever the frustum says.
        const float distance = place.magnitude() - 0.5f;
        int band = 0;
        while (band < Count(limits) && distance >= limits[band]) ++band;
        states[i] = {band < Count(limits) && frustum.Intersects(place, 0.5f), band};
      }
      bench::Keep(states);
    }
  };
  bench::Compare("culling: 512 moving spheres", c_Frames, ours, plainLoop, 2);
  bench::ExpectNoAllocation("culling: steady frames", ours);
}

}  // namespace waystone
