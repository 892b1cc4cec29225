#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

class TextGraphic;
class Slider;

/// The device page: what the engine knows of the machine, a fact a line, names beside values.
/// Refreshed when it starts and whenever it is enabled again.
class XProfilerDevice final : public Component {
 public:
  using Fact = std::pair<std::string, std::string>;
  /// The machine, the system, the graphics and the memory, in a fixed order.
  static std::vector<Fact> SystemInfo();

  void Refresh();

  Handle<TextGraphic> m_Text;
  Handle<TextGraphic> m_TextValue;

 private:
  void OnStart() override;
  void OnEnable() override;
};

/// Memory figures of the allocator, of the Lua state and of the whole process, all 64-bit bytes.
struct ProfilerMemory {
  int64_t managedUsed = 0;
  int64_t managedHeap = 0;
  int64_t totalAllocated = 0;
  int64_t totalReserved = 0;
  int64_t unusedReserved = 0;
  static ProfilerMemory Read();
};

/// The panel's strip of memory figures: the allocator's heap, the Lua state with its peak, and the
/// process totals, refreshed once a second while shown.
class XProfilerState final : public Component {
 public:
  static constexpr double c_Period = 1;

  void Refresh();

  /// Seconds of a monotonic clock.
  double m_LastTime = 0;
  Handle<Slider> m_ManagedSlider;
  Handle<TextGraphic> m_ManagedText;
  /// The largest Lua memory seen, in bytes.
  int64_t m_LuaPeak = 0;
  Handle<Slider> m_LuaSlider;
  Handle<TextGraphic> m_LuaText;
  Handle<TextGraphic> m_TotalText;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// A fraction that reads 0 where the divisor is 0.
float Fraction(double part, double whole);
/// Seconds of the steady clock, for the pages' refresh periods.
double MonotonicSeconds();

}  // namespace waystone
