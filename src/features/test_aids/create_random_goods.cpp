/*
 * Counts a pause down each frame and, when it has run out, creates a batch of empty objects, calls
 * some callbacks and draws the next pause. OnStart empties functionList, so callbacks have to be
 * added after it, and until then the countdown stands still.
 */
#include "features/test_aids/create_random_goods.h"

#include "engine/base/random.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr int c_FewestObjects = 1000;
constexpr int c_MostObjects = 1999;
constexpr int c_CallsPerBatch = 5;
constexpr float c_ShortestPause = 0.1f;
constexpr float c_LongestPause = 1;

}  // namespace

void CreateRandomGoods::OnUpdate() {
  if (!isStart || functionList.empty()) return;
  time -= Time::deltaTime();
  if (time <= 0) RunBatch();
}

void CreateRandomGoods::RunBatch() {
  CreateObjects();
  CallSome();
  // With holeTime at 20, the twentieth batch brings it to 0 and stops the test.
  if (--holeTime <= 0) isStart = false;
  time = Random::Range(c_ShortestPause, c_LongestPause);
}

void CreateRandomGoods::CreateObjects() {
  if (!node) {
    const Handle<Transform> child = transform().Find("MyGoods");
    node = child ? &child->sceneObject() : &SceneObject::Create("MyGoods", &transform());
  }
  // The upper bound is exclusive, hence the + 1.
  const int count = Random::Range(c_FewestObjects, c_MostObjects + 1);
  for (int i = 0; i < count; ++i) objs.emplace_back(&SceneObject::Create("GameObject", &node->transform()));
}

void CreateRandomGoods::CallSome() {
  for (int call = 0; call < c_CallsPerBatch && !functionList.empty(); ++call) {
    const int last = static_cast<int>(functionList.size()) - 2;
    methodIndex = last > 0 ? Random::Range(0, last + 1) : 0;
    // Copied before the call, since the callback may change functionList and so destroy the
    // element being run.
    const Callback<void()> function = functionList[methodIndex];
    function();
  }
}

void CreateRandomGoods::OnDestroy() {
  if (objs.empty()) return;
  // The created objects are children of node and go with it.
  if (node) node->DestroyImmediate();
  node = nullptr;
  objs.clear();
}

}  // namespace waystone
