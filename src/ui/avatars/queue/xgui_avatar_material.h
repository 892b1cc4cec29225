#pragma once

#include <vector>

#include "engine/objects/scene_object.h"
#include "engine/render/renderers/renderer.h"

namespace waystone {

/// Swaps the materials of the renderer on its own object for entries of `materialArr`, a list set up
/// in the model's template. An index outside the list, or an entry that is none, changes nothing in
/// that slot (one slot) or leaves the slot empty (all slots). Main thread only.
class XGUIAvatarMaterial : public Component {
 public:
  /// Puts `materialArr[index]` into the renderer's slot `oldIndex`. Returns its own transform.
  Handle<Transform> SetAvatarMaterial(int index, int oldIndex);
  /// The renderer gets one slot for each index, holding that entry of `materialArr`.
  Handle<Transform> SetAvatarMaterialByIndexs(const std::vector<int>& indexs);

  /// Looked up when it wakes, and again when missing.
  Handle<Renderer> renderer;
  std::vector<Ref<Material>> materialArr;

 private:
  void OnWake() override { renderer = GetComponent<Renderer>(); }
  /// The renderer, looked up again when it is missing.
  Renderer* FindRenderer();
  /// The entry at `index`, or none outside the list.
  Ref<Material> Entry(int index) const;
};

}  // namespace waystone
