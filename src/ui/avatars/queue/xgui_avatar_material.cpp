/*
 * Both switches find the renderer, build a full slot list from materialArr and hand it over in one
 * call; without a renderer they change nothing and still return the transform.
 */
#include "ui/avatars/queue/xgui_avatar_material.h"

#include "engine/base/checked.h"

namespace waystone {

Handle<Transform> XGUIAvatarMaterial::SetAvatarMaterial(int index, int oldIndex) {
  Renderer* target = FindRenderer();
  if (target && index >= 0 && index < Count(materialArr)) {
    std::vector<Ref<Material>> slots = target->materials();
    const Ref<Material> replacement = Entry(index);
    if (replacement && oldIndex >= 0 && oldIndex < Count(slots))
      slots[static_cast<size_t>(oldIndex)] = replacement;
    // The list edited above is a local vector, so the replacement reaches the renderer only
    // through this call.
    target->set_sharedMaterials(std::move(slots));
  }
  return &transform();
}

Handle<Transform> XGUIAvatarMaterial::SetAvatarMaterialByIndexs(const std::vector<int>& indexs) {
  if (Renderer* target = FindRenderer()) {
    std::vector<Ref<Material>> slots;
    slots.reserve(indexs.size());
    // With three entries in materialArr, {2, 0, 9} gives three slots: entry 2, entry 0 and an
    // empty one. An empty list leaves the renderer no slots.
    for (const int index : indexs) slots.push_back(Entry(index));
    target->set_sharedMaterials(std::move(slots));
  }
  return &transform();
}

Renderer* XGUIAvatarMaterial::FindRenderer() {
  if (!renderer) renderer = GetComponent<Renderer>();
  return renderer.Get();
}

Ref<Material> XGUIAvatarMaterial::Entry(int index) const {
  return index >= 0 && index < Count(materialArr) ? materialArr[static_cast<size_t>(index)] : nullptr;
}

}  // namespace waystone
