#include "devtools/profiler/xprofiler_device.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/extensions/engine_extension.h"
#include "core/lua/lua_environment.h"
#include "core/utility/xutility.h"
#include "engine/base/format.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/text/text_graphic.h"
#include "engine/device/device.h"
#include "engine/render/screen.h"

namespace waystone {

namespace {

std::string PlatformName() {
  switch (Device::platform) {
    case Platform::Android:
      return "Android";
    case Platform::IOS:
      return "IPhonePlayer";
    default:
      return "LinuxPlayer";
  }
}

int64_t SystemMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? int64_t{pages} * pageSize : 0;
}

int64_t ResidentBytes() {
  long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    long size = 0;
    if (std::fscanf(statm, "%ld %ld", &size, &pages) != 2) pages = 0;
    std::fclose(statm);
  }
  return int64_t{pages} * sysconf(_SC_PAGESIZE);
}

}  // namespace

std::vector<XProfilerDevice::Fact> XProfilerDevice::SystemInfo() {
  utsname system{};
  uname(&system);
  return {
      {"deviceName", Device::deviceName},
      {"deviceModel", system.machine},
      {"deviceUniqueIdentifier", Device::deviceUniqueIdentifier()},
      {"operatingSystem", Format("{0} {1}", system.sysname, system.release)},
      {"platform", PlatformName()},
      {"processorCount", std::to_string(std::thread::hardware_concurrency())},
      {"systemMemorySize", std::to_string(SystemMemoryBytes() / (1024 * 1024))},
      {"graphicsDeviceName", Device::graphicsDeviceName},
      {"screenWidth", std::to_string(Screen::width())},
      {"screenHeight", std::to_string(Screen::height())},
      {"applicationIdentifier", Device::applicationIdentifier},
      {"applicationVersion", Device::applicationVersion},
  };
}

void XProfilerDevice::OnStart() {
  m_Text = EngineExtension::FindComponent<TextGraphic>(transform(), "Scroll View/Viewport/Content");
  m_TextValue =
      EngineExtension::FindComponent<TextGraphic>(transform(), "Scroll View/Viewport/Content/Text_value");
  Refresh();
}

void XProfilerDevice::OnEnable() { Refresh(); }

void XProfilerDevice::Refresh() {
  if (!m_Text || !m_TextValue) return;
  std::string names;
  std::string values;
  for (const auto& [name, value] : SystemInfo()) {
    names += name + "\n";
    values += value + "\n";
  }
  m_Text->set_text(std::move(names));
  m_TextValue->set_text(std::move(values));
}

ProfilerMemory ProfilerMemory::Read() {
  const struct mallinfo2 heap = mallinfo2();
  ProfilerMemory memory;
  memory.managedUsed = static_cast<int64_t>(heap.uordblks + heap.hblkhd);
  memory.managedHeap = static_cast<int64_t>(heap.arena + heap.hblkhd);
  memory.totalAllocated = memory.managedUsed;
  memory.totalReserved = std::max(ResidentBytes(), memory.managedHeap);
  memory.unusedReserved = static_cast<int64_t>(heap.fordblks);
  return memory;
}

float Fraction(double part, double whole) { return whole == 0 ? 0.0f : static_cast<float>(part / whole); }

double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void XProfilerState::OnStart() {
  m_LastTime = MonotonicSeconds();
  Transform& root = transform();
  m_ManagedSlider = EngineExtension::FindComponent<Slider>(root, "Managed Heap/Slider");
  m_ManagedText = EngineExtension::FindComponent<TextGraphic>(root, "Managed Heap/Managed Heap_Txt");
  m_LuaSlider = EngineExtension::FindComponent<Slider>(root, "Lua/Slider");
  m_LuaText = EngineExtension::FindComponent<TextGraphic>(root, "Lua/Lua Heap_Txt");
  m_TotalText = EngineExtension::FindComponent<TextGraphic>(root, "Total_Txt");
  Refresh();
}

void XProfilerState::OnUpdate() {
  const double now = MonotonicSeconds();
  if (now - m_LastTime < c_Period) return;
  m_LastTime = now;
  Refresh();
}

void XProfilerState::Refresh() {
  const ProfilerMemory memory = ProfilerMemory::Read();
  if (m_ManagedSlider) m_ManagedSlider->set_value(Fraction(memory.managedUsed, memory.managedHeap));
  if (m_ManagedText)
    m_ManagedText->set_text(Format("Used: {0}  Heap: {1}", XUtility::FormatBytes(memory.managedUsed),
                                   XUtility::FormatBytes(memory.managedHeap)));
  if (LuaEnvironment::Instance() && LuaEnvironment::LuaEnv()) {
    // Kilobytes to bytes in 64 bits: a state above 2 GB must not read as negative.
    const int64_t current = int64_t{LuaEnvironment::LuaEnv()->memoryKilobytes()} * 1024;
    m_LuaPeak = std::max(m_LuaPeak, current);
    if (m_LuaSlider) m_LuaSlider->set_value(Fraction(current, m_LuaPeak));
    if (m_LuaText)
      m_LuaText->set_text(
          Format("  Cur: {0}\nHeap: {1}", XUtility::FormatBytes(current), XUtility::FormatBytes(m_LuaPeak)));
  }
  if (m_TotalText)
    m_TotalText->set_text(Format(
        "Allocated：{0}\nUnusedReserved：{1}\nReserved：{2}", XUtility::FormatBytes(memory.totalAllocated),
        XUtility::FormatBytes(memory.unusedReserved), XUtility::FormatBytes(memory.totalReserved)));
}

}  // namespace waystone
