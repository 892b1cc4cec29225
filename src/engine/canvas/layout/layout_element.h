#pragma once

#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/canvas/layout_source.h"

namespace waystone {

/// Overrides the sizes that its object asks layouts for. A negative size leaves that one as it is.
class LayoutElement : public CanvasElement, public LayoutSource {
 public:
  /// The group above leaves the object alone.
  bool ignoreLayout() const { return m_IgnoreLayout; }
  void set_ignoreLayout(bool ignore) { Change(m_IgnoreLayout, ignore); }

  float minWidth() const { return m_Min.x; }
  void set_minWidth(float size) { Change(m_Min.x, size); }
  float minHeight() const { return m_Min.y; }
  void set_minHeight(float size) { Change(m_Min.y, size); }
  float preferredWidth() const { return m_Preferred.x; }
  void set_preferredWidth(float size) { Change(m_Preferred.x, size); }
  float preferredHeight() const { return m_Preferred.y; }
  void set_preferredHeight(float size) { Change(m_Preferred.y, size); }
  // Its share of the room that is left over.
  float flexibleWidth() const { return m_Flexible.x; }
  void set_flexibleWidth(float share) { Change(m_Flexible.x, share); }
  float flexibleHeight() const { return m_Flexible.y; }
  void set_flexibleHeight(float share) { Change(m_Flexible.y, share); }

  float minSize(int axis) override { return m_Min[axis]; }
  float preferredSize(int axis) override { return m_Preferred[axis]; }
  float flexibleSize(int axis) override { return m_Flexible[axis]; }
  int layoutPriority() const override { return 1; }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  void SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }
  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value && isActiveAndEnabled()) SetDirty();
  }

  bool m_IgnoreLayout = false;
  Vector2 m_Min{-1, -1}, m_Preferred{-1, -1}, m_Flexible{-1, -1};
};

}  // namespace waystone
