#pragma once

#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/canvas/layout_source.h"
#include "engine/canvas/text/text_layout.h"

namespace waystone {

/// In the order of a template's margins.
struct RectOffset {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const RectOffset&) const = default;
};

/// Places its active children, anchored to its top left corner, and asks for the room that they need.
class LayoutGroup : public LayoutController, public LayoutSource {
 public:
  RectOffset padding() const { return m_Padding; }
  void set_padding(RectOffset padding) { Change(m_Padding, padding); }
  TextAnchor childAlignment() const { return m_Alignment; }
  void set_childAlignment(TextAnchor alignment) { Change(m_Alignment, alignment); }

  void Measure(int axis) final;
  void Arrange(int axis) final;
  float minSize(int axis) override { return m_Needs[axis != 0].min + paddingAlong(axis); }
  float preferredSize(int axis) override { return m_Needs[axis != 0].preferred + paddingAlong(axis); }
  float flexibleSize(int axis) override { return m_Needs[axis != 0].flexible; }

 protected:
  struct Needs {
    float min = 0, preferred = 0, flexible = 0;
  };

  // These two work inside the padding, with positions that count from the left and from the top.
  virtual Needs MeasureChildren(int axis) = 0;
  virtual void ArrangeChildren(int axis, const Needs& needs) = 0;

  void OnEnable() override;
  void OnDisable() override;

  std::span<const Handle<RectTransform>> children() const { return m_Children; }
  float room(int axis) const { return rectTransform().rect().size()[axis] - paddingAlong(axis); }
  /// How much of the room that is left over goes before the children: 0, a half or 1.
  float alignment(int axis) const;
  void Place(RectTransform& child, int axis, float position, float size) const;

 private:
  struct SeenChild {
    int id;
    /// Nothing while it is inactive.
    std::optional<Vector2> size;
    bool operator==(const SeenChild&) const = default;
  };

  static SeenChild Look(const Transform& child);
  float paddingAlong(int axis) const;
  void GatherChildren();
  /// Bare rectangles tell no one when they are resized, shown or hidden.
  void WatchChildren();

  RectOffset m_Padding;
  TextAnchor m_Alignment = TextAnchor::UpperLeft;
  std::array<Needs, 2> m_Needs;
  std::vector<Handle<RectTransform>> m_Children;
  std::vector<SeenChild> m_Seen;
};

}  // namespace waystone
