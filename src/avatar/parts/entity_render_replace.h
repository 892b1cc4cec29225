#pragma once

#include <string>

#include "engine/objects/scene_object.h"

namespace waystone {

/// Swaps between two render children of an avatar part's model: the source look and a replacement
/// look. Avatar parts add it to their model when asked to name the two. Main thread only.
class EntityRenderReplace final : public Component {
 public:
  /// The transform's component, added when missing; empty for an empty transform.
  static Handle<EntityRenderReplace> Get(Handle<Transform> transform);
  /// Shows the source look again, when the transform carries the component.
  static void Revert(Handle<Transform> transform);

  /// Finds the two children by path below its object; missing ones stay empty.
  void InitRenderName(const std::string& srcName, const std::string& replaceName);
  /// 0 shows the source, 1 the replacement; any other index, or a missing child, changes nothing.
  void SetRenderActive(int index);

  Handle<Transform> srcTrans;
  Handle<Transform> replaceTrans;
};

}  // namespace waystone
