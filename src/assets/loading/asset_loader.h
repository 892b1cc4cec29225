#pragma once

#include <string>

#include "engine/objects/routine.h"

namespace waystone {

/// A load or a download that its manager drives once a frame. A routine can await its shared_ptr.
/// Main thread only.
class AssetLoader : public Waitable {
 public:
  /// From 0 to 1.
  virtual float GetProgress() { return 0; }
  virtual void Update() = 0;
  /// Also after a failure. Not const: some loaders take their next step when they are asked.
  virtual bool IsDone() = 0;
  /// Empty while all is well.
  virtual std::string Error() const { return {}; }
  virtual void Dispose() {}

  bool isDone() const final { return const_cast<AssetLoader*>(this)->IsDone(); }
};

}  // namespace waystone
