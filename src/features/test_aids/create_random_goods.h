#pragma once

#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

/// A load test: while started and given callbacks, it creates batches of 1000 to 1999 empty objects
/// under its child "MyGoods" at random intervals and calls five of its callbacks after each batch,
/// for `holeTime` batches. Everything it made goes when it is destroyed.
class CreateRandomGoods final : public Component {
 public:
  void ReleaseObjects() {}

  std::vector<Handle<SceneObject>> objs;
  Handle<SceneObject> node;
  float time = 0;
  int randomNum = 1;
  bool isStart = true;
  std::vector<Callback<void()>> functionList;
  int methodIndex = 0;
  int holeTime = 20;

 private:
  void OnStart() override { functionList.clear(); }
  void OnUpdate() override;
  void OnDestroy() override;

  void RunBatch();
  void CreateObjects();
  void CallSome();
};

}  // namespace waystone
