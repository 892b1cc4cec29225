#pragma once

#include "engine/base/vector.h"

namespace waystone {

/// Where the entries of a strip or a grid lie. Entries form lines that follow each other along
/// `axis`; a strip has one entry a line. Offsets run right and down from the content's top left.
struct ListGeometry {
  /// Inclusive; empty when `last` is below `first`.
  struct Range {
    int first = 0;
    int last = -1;
  };

  int lineCount() const;
  Vector2 contentSize() const;
  Vector2 OffsetOf(int index) const;
  /// An entry that only touches the view's edge is in it. A strip looks along its axis alone.
  bool IsInView(int index, Vector2 scrollOffset, Vector2 viewSize) const;
  /// The indexes of the lines that may be in view. Empty for entries or lines without extent.
  Range GetVisibleIndexRange(Vector2 scrollOffset, Vector2 viewSize) const;

  int count = 0;
  int axis = 1;
  int perLine = 1;
  bool isGrid = false;
  Vector2 itemSize;
  Vector2 spacing;
};

}  // namespace waystone
