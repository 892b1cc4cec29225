#pragma once

#include <string_view>

namespace waystone {

/// A component that sorts what is drawn below it relative to the nearest canvas above.
class ISortingOrder {
 public:
  /// The described class that is added where an object has none. The interface layer provides it.
  static constexpr std::string_view c_ClassName = "XSortingOrder";

  virtual void set_isUI(bool isUI) = 0;
  virtual void set_sortingOrder(int order) = 0;
  virtual void UpdateSortingOrder() = 0;

 protected:
  ~ISortingOrder() = default;
};

}  // namespace waystone
