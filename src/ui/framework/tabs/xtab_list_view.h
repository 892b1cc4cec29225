#pragma once

#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// An accordion: a column of tab headers made from one template, and one child list that opens under
/// the chosen tab. Opening slides the tabs below it down by the list's height and then puts the list in
/// the gap; closing slides every tab back and parks the list. The tabs are built once, in the update
/// after the first `ForceRefresh` with a `totalCount`; later refreshes only announce them again.
///
///   tabs.onUpdateRendererLua:Add(function(id) headers[id].text = names[...] end)
///   tabs.totalCount = #names; tabs.viewChildCount = 5; tabs:ForceRefresh()
///   tabs:OpenExpanded(1, #rewards[2])   -- onRefresh fires once the list is in place
class XTabListView : public XView {
 public:
  /// One tab header.
  class XTabItemRenderer {
   public:
    int index() const { return m_Index; }
    int instanceID() const { return m_InstanceID; }
    Handle<SceneObject> sceneObject() const { return m_SceneObject; }
    Handle<RectTransform> transform() const { return m_Transform; }
    void SetData(int index, Handle<SceneObject> sceneObject);
    /// Stops what moves it, and slides it there in 0.2 s.
    void MoveAnim(Vector2 target, Callback<void()> onComplete) const;
    /// Kills its slides, which then call back no more.
    void StopAnim() const;
    void Destroy() const;

   private:
    int m_Index = 0;
    int m_InstanceID = 0;
    Handle<SceneObject> m_SceneObject;
    Handle<RectTransform> m_Transform;
  };
  using Renderer = std::shared_ptr<XTabItemRenderer>;

  static constexpr float c_MoveDuration = 0.2f;
  /// Each tab is an instance of its own.
  static constexpr int c_MaxTabs = 1 << 12;
  /// Where the child list waits while no tab is open.
  static constexpr Vector2 c_ParkedListPos{5000, -5000};

  const std::vector<Vector2>& originPosList() const { return m_originPosList; }
  const std::vector<Vector2>& listViewPosList() const { return m_listViewPosList; }
  const std::vector<Vector2>& animPosList() const { return m_animPosList; }
  const std::vector<Renderer>& itemList() const { return m_itemList; }

  /// Builds the tabs, or announces them again, in the next update.
  void ForceRefresh() { m_Recalculate = true; }
  /// Opens the child list under that tab, with `showCount` rows, at most `viewChildCount` of them.
  void OpenExpanded(int index, float showCount);
  void CloseExpanded();
  void ClearEvent() override;

  int totalCount = 0;
  int viewChildCount = 0;

  Event<Renderer> onCreateRenderer;
  Event<int> onUpdateRendererLua;
  Event<> onRefresh;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  void RecalculateView();
  void BuildTabs();
  float ChildRowHeight() const;
  /// How far the tabs below an opened one move.
  float SlideDistance(float shown) const;
  void AnimCompleteRefresh(int index);
  void StopSlides() const;

  std::vector<Vector2> m_originPosList;
  std::vector<Vector2> m_listViewPosList;
  std::vector<Vector2> m_animPosList;
  std::vector<Renderer> m_itemList;
  Handle<SceneObject> m_templateItem;
  Handle<RectTransform> m_listViewRect;
  Handle<XListView> m_childList;
  float listVSpaceing = 0;
  Vector2 m_orginSizeData;
  Renderer tempGo;
  bool m_Recalculate = false;
  bool m_HasRefresh = true;
  float itemHeight = 0;
};

/// A plain view that scripts can make.
class XTabView : public XView {};

}  // namespace waystone
