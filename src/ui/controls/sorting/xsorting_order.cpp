/*
 * Gives renderers, nested canvases and sprite masks a drawing order relative to the canvas above
 * them. Both components take their base from OrderAboveCanvas and add an offset of their own.
 * XSortingOrder sorts either its own canvas or the renderers below it, whose list it caches until
 * UpdateSortingOrder drops it.
 */
#include "ui/controls/sorting/xsorting_order.h"

#include "engine/canvas/hits/graphic_raycaster.h"

namespace waystone {
namespace {

/// A renderer's order from here on is taken for one that was applied, not for its own.
constexpr int c_AppliedOrders = 1000;
/// Parts of effects that have to lie over their siblings, and by how much.
constexpr std::array c_RaisedNames{"fire_qiliu", "toufa_you2"};
constexpr int c_Raise = 3;
constexpr int c_MaskRange = 50;

bool IsRaised(const Renderer& renderer) {
  return std::ranges::any_of(c_RaisedNames,
                             [&](const char* name) { return Contains(renderer.name(), name); });
}

}  // namespace

Handle<Canvas> CanvasSortedBehaviour::GetRootCanvas() const {
  // The search starts at the parent to leave out a canvas on this object itself, where SortCanvas
  // puts one.
  const Handle<Transform> parent = CacheTransform().parent();
  return parent ? Canvas::Above(*parent) : nullptr;
}

int CanvasSortedBehaviour::OrderAboveCanvas(int64_t offset) const {
  // The sum is made in 64 bits, so it cannot overflow before Saturate; without a canvas the base
  // is 0.
  const Handle<Canvas> canvas = GetRootCanvas();
  return Saturate(offset + (canvas ? canvas->sortingOrder() : 0));
}

void XSortingOrder::set_sortingOrder(int order) {
  m_sortingOrder = order;
  _updateSortingOrder();
}

void XSortingOrder::set_isUI(bool isUI) {
  m_isUI = isUI;
  _updateSortingOrder();
}

const std::vector<Handle<Renderer>>& XSortingOrder::CacheRenderers() {
  if (!m_renders) m_renders = GetComponentsInChildren<Renderer>(true);
  return *m_renders;
}

void XSortingOrder::UpdateSortingOrder() {
  m_renders.reset();
  _updateSortingOrder();
}

void XSortingOrder::_updateSortingOrder() { m_isUI ? SortCanvas() : SortRenderers(); }

void XSortingOrder::SortCanvas() {
  Handle<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas) {
    canvas = sceneObject().AddComponent<Canvas>();
    sceneObject().GetOrAddComponent<GraphicRaycaster>();
  }
  canvas->set_overrideSorting(true);
  canvas->set_sortingOrder(OrderAboveCanvas(m_sortingOrder));
}

void XSortingOrder::SortRenderers() {
  const std::vector<Handle<Renderer>>& renderers = CacheRenderers();
  if (sortrender.size() != renderers.size()) sortrender.assign(renderers.size(), 0);
  const int64_t order = OrderAboveCanvas(m_sortingOrder);
  for (size_t i = 0; i < renderers.size(); ++i) {
    Renderer* renderer = renderers[i].Get();
    if (!renderer) continue;
    // An applied order must not be taken for the renderer's own, or it would be added again on
    // each pass. With an own order of 5 and a base of 2010, the first pass applies 2015; the next
    // one keeps the 5 and gets 2015 again.
    if (renderer->sortingOrder < c_AppliedOrders) sortrender[i] = renderer->sortingOrder;
    renderer->sortingOrder =
        Saturate(order + (IsRaised(*renderer) ? c_Raise : 0) + (isAddOrder ? sortrender[i] : 0));
  }
}

void XSpriteMaskOrder::OnStart() {
  if (m_isSelfAdaption) SelfAdaption();
  UpdateSortingOrder();
}

void XSpriteMaskOrder::SelfAdaption() {
  // Needs a RectTransform as parent and base sizes other than zero. A base width of 100 under a
  // parent of 150 scales x by 1.5; 150 then becomes the base, so a repeat changes nothing.
  const Rect parent = CacheTransform().parent().As<RectTransform>()->rect();
  const Vector3 change(parent.width / m_curParentWidth, parent.height / m_curParentHight, 1);
  CacheTransform().set_localScale(Scale(CacheTransform().localScale(), change));
  m_curParentWidth = parent.width;
  m_curParentHight = parent.height;
}

void XSpriteMaskOrder::UpdateSortingOrder() {
  SpriteMask& mask = *Cached(m_spriteMask);
  mask.isCustomRangeActive = true;
  // The mask's range reaches from just below the canvas to 50 above it: 99 to 150 for a canvas at
  // 100.
  mask.frontSortingOrder = OrderAboveCanvas(c_MaskRange);
  mask.backSortingOrder = OrderAboveCanvas(-1);
}

void UpdateAllChildSortingOrder(SceneObject& go) {
  // Sorters go first, because they can change the order of a canvas that a mask below reads.
  for (const auto& sorter : go.GetComponentsInChildren<XSortingOrder>(true)) sorter->UpdateSortingOrder();
  for (const auto& mask : go.GetComponentsInChildren<XSpriteMaskOrder>(true)) mask->UpdateSortingOrder();
}

}  // namespace waystone
