#pragma once

namespace waystone {

/// The layers of the interface. Scripts may change both. The game's whole layer table, which is in
/// force before main begins, is in the source file.
struct XDefine {
  static int s_UILayer;
  static int s_HideLayer;
};

}  // namespace waystone
