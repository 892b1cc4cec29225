#pragma once

#include <optional>
#include <string_view>

#include "engine/input/input.h"

namespace waystone {

inline constexpr std::string_view c_WheelAxis = "Mouse ScrollWheel";

/// The first two touches of this frame.
struct FingerPair {
  /// Nothing with fewer than two.
  static std::optional<FingerPair> Current() {
    if (Input::touchCount() < 2) return std::nullopt;
    return FingerPair{Input::GetTouch(0), Input::GetTouch(1)};
  }

  /// In pixels.
  float distance() const { return Distance(first.position, second.position); }
  bool EitherIs(TouchPhase phase) const { return first.phase == phase || second.phase == phase; }
  bool BothAre(TouchPhase phase) const { return first.phase == phase && second.phase == phase; }

  Touch first;
  Touch second;
};

}  // namespace waystone
