/*
 * Measures what the engine's frame costs with no components, with 10,000 that have no callbacks,
 * and with 10,000 updated ones against a plain loop of virtual calls.
 */
#include "engine/objects/frame.h"

#include "bench/bench.h"
#include "engine/objects/scene_object.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_Components = 10'000;
constexpr int c_Frames = 100;

struct Idler : Component {};

// Gives each component an object of its own, and runs two frames so that the work of their first
// frames is not timed.
template <class T>
std::vector<T*> AddMany() {
  std::vector<T*> components;
  for (int i = 0; i < c_Components; ++i)
    components.push_back(&SceneObject::Create("object").AddComponent<T>());
  test::RunFrames(2);
  return components;
}

}  // namespace

// Outside the unnamed namespace, so that the plain loop's calls stay virtual.
struct Ticking : Component {
  void OnUpdate() override { ++ticks; }
  int ticks = 0;
};

BENCHMARK(frame) {
  const auto frames = [] { test::RunFrames(c_Frames); };
  const auto rounds = [&] {
    std::vector<double> seconds;
    for (int round = 0; round < 200; ++round) seconds.push_back(bench::SecondsOf(frames));
    return seconds;
  };
  // Must come before AddMany, as the objects it creates stay in the scene for the rest of the run.
  const std::vector<double> empty = rounds();
  AddMany<Idler>();
  bench::ReportRatio("frame: 10,000 without callbacks, to none", rounds(), empty, c_Frames, 1.2);

  // The idle components are still there, so these frames carry both kinds.
  const std::vector<Ticking*> components = AddMany<Ticking>();
  const auto plainLoop = [&] {
    for (int frame = 0; frame < c_Frames; ++frame) {
      for (Ticking* component : components) component->OnUpdate();
    }
  };
  bench::Compare("frame: updating 10,000 components", c_Frames, frames, plainLoop, 2);
  bench::ExpectNoAllocation("frame: idle", frames);
}

}  // namespace waystone
