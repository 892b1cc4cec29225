#pragma once

#include <deque>

#include "ui/framework/lists/xscroll_rect.h"
#include "ui/framework/views/xview.h"

namespace waystone {

class ContentSizeFitter;

/// One instance of a flex view, and the item that it shows; -1 for the measuring record.
class FlexItemRenderer {
 public:
  int index() const { return m_Index; }
  int instanceID() const { return m_InstanceID; }
  Handle<SceneObject> sceneObject() const { return m_SceneObject; }
  Handle<RectTransform> transform() const { return m_Transform; }
  void SetData(int index, Handle<SceneObject> sceneObject);
  /// Also places the instance there.
  void SetPos(Vector2 at, int index);
  void Destroy() const;

  /// The last place given.
  Vector2 offset;
  /// Found on first use.
  Handle<ContentSizeFitter> contentSizeFitter;

 private:
  int m_Index = 0;
  int m_InstanceID = 0;
  Handle<SceneObject> m_SceneObject;
  Handle<RectTransform> m_Transform;
};

/// Where one item of a flex view lies, and the instance bound while it is in view.
struct ItemRect {
  Vector2 size;
  /// Its top-left corner in the content, y falling downward.
  Vector2 pos;
  bool visible = false;
  int index = 0;
  std::shared_ptr<FlexItemRenderer> render;
};

/// A vertical virtualised list whose items come from one template and differ in height with their
/// content. `ForceRefresh` measures every item on the template itself: the scripts fill it through
/// `onRefreshRendererLua`, its layout is rebuilt at once and its fitted size kept, so no instance is made
/// to learn a height. Only items in view then get instances, reused first in first out and kept while
/// the view lives. Scripts call `Init` once before the first refresh, and `ForceRefresh` after a change
/// of `totalCount`. A listener may refresh or clear the list in mid-pass: the pass then goes on over what
/// exists.
///
///   flex.onRefreshRendererLua:Add(function(id, k) measure.text = chat[k + 1] end)
///   flex.onUpdateRendererLua:Add(function(id) rows[id].text = chat[rows[id].item.index + 1] end)
///   flex:Init(); flex.totalCount = #chat; flex:ForceRefresh()
class XFlexView : public XView {
 public:
  using Renderer = std::shared_ptr<FlexItemRenderer>;

  static constexpr int c_MaxItems = 1 << 20;

  void Init();
  /// Measures all items now, and shows them with the next update.
  void ForceRefresh();
  void ScrollToIndex(int index, float smoothTime, float offsetX, float offsetY);
  /// From the view's size offset.
  void CalcRect();
  /// Forgets the rectangles, leaving the instances as they are.
  void ClearAll() { ItemRects.clear(); }
  void ClearEvent() override;

  Handle<SceneObject> m_Template;
  int totalCount = 0;
  /// Below every item, the last one too.
  float rowSpace = 0;
  /// Without one, that of its own object.
  Handle<XScrollRect> scrollRect;
  std::vector<ItemRect> ItemRects;
  Renderer contentRenderer;

  Event<Renderer> onCreateRenderer;
  Event<int> onUpdateRendererLua;
  Event<int> onRecycleRendererLua;
  /// With the template's instance id and the data index to fill it with.
  Event<int, int> onRefreshRendererLua;
  /// Not fired by this list.
  Event<> onCompleteLua;

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  RectTransform* content() const;
  void OnScrollValueChanged(Vector2 value);
  void CalcContentSize();
  void ParkInstances();
  Vector2 GetPreferredSize(FlexItemRenderer& measure) const;
  static float HandleSelfFittingAlongAxis(const ContentSizeFitter* fitter, const RectTransform& rect,
                                          int axis);
  void OnVisualization();
  void UpdateItem(int index);
  Renderer PopInstance(int index, Vector2 offset);
  void PushInstance(const Renderer& render);

  bool m_Recalculate = false;
  Handle<RectTransform> m_transform;
  Rect s_viewRect;
  std::deque<Renderer> childPool;
  std::vector<Renderer> childAllPool;
  Vector2 curScrollPos;
};

}  // namespace waystone
