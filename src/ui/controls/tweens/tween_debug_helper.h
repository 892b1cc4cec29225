#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// For developers: finds what keeps a view moving.
class TweenDebugHelper final : public Component {
 public:
  /// The name of the first object in the view on which an enabled component is tweened; else empty.
  std::string CheckActiveTween(Handle<Transform> viewTrans) const;
  /// Whether `trans2` is `trans1` or lies at most 19 levels below it.
  bool CheckIsChild(Handle<Transform> trans1, Handle<Transform> trans2) const;
};

}  // namespace waystone
