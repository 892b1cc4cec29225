#pragma once

#include <deque>

#include "engine/canvas/layout/linear_layout_group.h"

namespace waystone {

/// A row of copies of a template, as many as it is told. Those that it frees are used again, oldest first.
class XListHorizontalLayoutGroup final : public HorizontalLayoutGroup {
 public:
  /// A callback may ask for another count, which then holds.
  void Count(int num);
  int GetCount() const { return m_count; }
  /// Empty outside the shown items.
  Handle<SceneObject> GetObjByIndx(int index) const;

  Handle<SceneObject> m_Template;
  // With the item's index.
  Callback<void(int)> onLuaEnableItem;
  Callback<void(int)> onLuaDisableItem;

 private:
  struct LHItemData {
    Handle<SceneObject> sceneObject;
    int index = 0;
  };

  void OnWake() override;
  void OnDestroy() override;

  LHItemData GetItem(int index);

  /// The free items.
  std::deque<LHItemData> loops;
  /// The shown items.
  std::vector<LHItemData> totals;
  int m_count = 0;
  int instanceNum = 0;
};

}  // namespace waystone
