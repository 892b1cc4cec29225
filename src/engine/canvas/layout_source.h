#pragma once

namespace waystone {

/// For a component that tells layout groups and size fitters how large its object wants to be.
/// Axis 0 is the width. Heights are asked for once the widths are set. A negative size is no opinion.
class LayoutSource {
 public:
  virtual float minSize(int /*axis*/) { return 0; }
  virtual float preferredSize(int axis) = 0;
  virtual float flexibleSize(int /*axis*/) { return -1; }
  /// Of several sources on one object the highest counts.
  virtual int layoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

}  // namespace waystone
