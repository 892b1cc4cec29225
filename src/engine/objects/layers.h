#pragma once

#include <span>
#include <string>
#include <string_view>

namespace waystone {

/// The table of 32 named layers. At first only "Default" (0) and "UI" (5) have names.
class Layers {
 public:
  static constexpr int c_Count = 32;
  static constexpr int c_Default = 0;
  static constexpr int c_UI = 5;

  static void Define(int layer, std::string name);
  /// -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  /// Empty for a layer without a name.
  static std::string LayerToName(int layer);
  /// Unknown names add nothing.
  static int GetMask(std::span<const std::string> names);
};

}  // namespace waystone
