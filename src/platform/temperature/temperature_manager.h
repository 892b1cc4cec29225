#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/scene_object.h"
#include "platform/android/android_layer.h"

namespace waystone {

/// A diagnostic overlay: the battery's temperature as the Android layer reports it, the frame
/// rate, the current and peak memory of the allocator, the process and Lua, and the asset counts.
/// Every 120th frame it overwrites "logs/mem.log", whose line the next run shows first. Main
/// thread only.
class TemperatureManager : public Component, public AndroidMessageReceiver {
 public:
  static constexpr int c_LogEveryFrames = 120;

  static Handle<TemperatureManager> Instance();

  /// Only in SDK mode. A failure calls `exception` and is passed on.
  void StartGetTemperature(Callback<void()> exception);
  void StopGetTemperature(Callback<void()> exception);
  /// Tenths of a degree, as decimal text; anything else is an error that changes nothing.
  void TemperatureBroadcast(const std::string& temperature);

  bool OnAndroidMessage(std::string_view method, const std::string& text) override;

  /// The text of the overlay's one label, as it would be drawn now.
  std::string OverlayText();

  Callback<void(int)> temperatureFunc;
  std::string className = "com.manager.SensorTemperatureManager";
  bool isShowTemperature = false;
  bool firstEnable = true;
  float firstTemperature = 0;
  int temperatureInt = 0;
  float updateInterval = 0.1f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  float fps = 0;
  bool writelog = true;
  std::string logpath = "logs/mem.log";
  std::string lastMemInfo;

  // Bytes, current and peak, for the whole run.
  static inline int64_t maxLuaMem = 0;
  static inline int64_t maxManagedMem = 0;
  static inline int64_t maxAllocated = 0;
  static inline int64_t curLuaMem = 0;
  static inline int64_t curManagedMem = 0;
  static inline int64_t curAllocated = 0;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnGUI();

  void CallSensor(const char* method, const char* logLine, const Callback<void()>& exception);
  void UpdatePeaks();
  std::string MemoryLine() const;
  void WriteMemoryLog();

  static inline Handle<TemperatureManager> m_Instance;
};

}  // namespace waystone
