#pragma once

#include "assets/templates/sorting_order.h"
#include "avatar/effects/fx_behaviour.h"
#include "engine/canvas/canvas.h"

namespace waystone {

/// The base of what sorts relative to the canvas that it lies in.
class CanvasSortedBehaviour : public FXBehaviour {
 public:
  /// The nearest above the node; never its own.
  Handle<Canvas> GetRootCanvas() const;

 protected:
  /// That canvas's order, or 0, plus `offset`.
  int OrderAboveCanvas(int64_t offset) const;
};

/// Lifts the renderers on and below its node to the order of the canvas above plus an offset, or gives
/// the node a canvas of that order.
class XSortingOrder final : public CanvasSortedBehaviour, public ISortingOrder {
 public:
  int sortingOrder() const { return m_sortingOrder; }
  void set_sortingOrder(int order) override;
  /// Whether the node gets a canvas.
  bool isUI() const { return m_isUI; }
  void set_isUI(bool isUI) override;

  /// Inactive ones too. Kept until UpdateSortingOrder.
  const std::vector<Handle<Renderer>>& CacheRenderers();
  Handle<Renderer> CacheRenderer() { return Cached(m_render); }

  /// Looks for renderers again, and applies.
  void UpdateSortingOrder() override;

  /// Adds each renderer's own order. While the result is below 1000 it counts as that the next time.
  bool isAddOrder = false;

 private:
  template <class>
  friend struct Bindings;

  void OnStart() override { _updateSortingOrder(); }

  void _updateSortingOrder();
  void SortCanvas();
  void SortRenderers();

  std::optional<std::vector<Handle<Renderer>>> m_renders;
  Handle<Renderer> m_render;
  /// The renderers' own orders.
  std::vector<int> sortrender;
  int m_sortingOrder = 0;
  bool m_isUI = false;
};

/// Limits the sprite mask on its node to the orders from the canvas above up to 50 higher.
class XSpriteMaskOrder final : public CanvasSortedBehaviour {
 public:
  void UpdateSortingOrder();

  /// Whether it scales with its parent's rectangle when it starts.
  bool m_isSelfAdaption = false;
  // The size of the parent that its scale is meant for.
  float m_curParentWidth = 0;
  float m_curParentHight = 0;

 private:
  void OnStart() override;
  void SelfAdaption();

  Handle<SpriteMask> m_spriteMask;
};

/// Applies each XSortingOrder on and below the object again, then each XSpriteMaskOrder; inactive ones too.
void UpdateAllChildSortingOrder(SceneObject& go);

}  // namespace waystone
