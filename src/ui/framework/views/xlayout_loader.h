#pragma once

#include <map>

#include "ui/framework/views/xloader.h"

namespace waystone {

class LayoutElement;

/// Shows `dataCount` instances of its template, for a layout to place. The instance at a position
/// is always the same one; those beyond the count are parked.
class XLayoutLoader : public XLoader {
 public:
  class LayoutItemRenderer {
   public:
    void SetData(int position, SceneObject& instance);
    /// Added to the instance when it has none.
    LayoutElement& layoutElement() const;
    /// Shows it, in the layout.
    void Active() const;
    /// Parks it, out of the layout.
    void Recycle() const;
    void Destroy() const;

    int index = 0;
    int instanceID = 0;
    Handle<SceneObject> sceneObject;
    Handle<RectTransform> transform;
  };
  using Item = std::shared_ptr<LayoutItemRenderer>;
  using LayoutLoaderEvent = Event<Item>;
  /// With an instance id.
  using LayoutEventLua = Event<int>;

  int dataCount() const { return m_DataCount; }
  void set_dataCount(int count);
  /// Those shown, by index.
  const std::vector<Item>& listItems() const { return m_ListItems; }

  /// It loads only once, also when that fails.
  void StartLoad() override;
  /// Asks for a pass. From inside a pass, that is always for the next update.
  void ForceRefresh();
  /// Parks all items.
  void Recycle();
  /// Destroys all items.
  virtual void ClearAll();
  void ClearEvent() override;

  // These two hide XLoader's, which it never fires.
  LayoutLoaderEvent onCreateRenderer;
  LayoutEventLua onUpdateRendererLua;
  /// A pass with at least one item has ended.
  Event<> onCompleteLua;
  /// For derived classes to report their width and height.
  Callback<void(float, float)> UpdateContentSize;
  /// The parent of new instances; without it, the loader.
  Handle<RectTransform> content;
  /// Whether a change waits for the next update, so that all of one frame cost one pass.
  bool isNextFrameCreate = true;

 protected:
  /// The pass.
  virtual void RecalculateView();
  /// For each item of a pass, once the script has bound it.
  virtual void AdjustAnchors(LayoutItemRenderer& /*item*/) {}
  void OnLoadComplete() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  void RunPass();
  Item TakeItem(int index);

  std::vector<Item> m_ListItems;
  /// Every item, shown or parked, by position.
  std::map<int, Item> m_RecyclePool;
  int m_DataCount = 0;
  bool m_Recalculate = false;
  bool m_IsInPass = false;
  bool m_HasLoaded = false;
};

}  // namespace waystone
