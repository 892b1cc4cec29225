#include "engine/reflect/describe.h"
#include "platform/temperature/temperature_manager.h"

namespace waystone {

BINDINGS(Temperature) {
  using T = TemperatureManager;
  const Defaults noException(Callback<void()>{});
  registry.Class<T, Component>("TemperatureManager")
      .StaticProperty("Instance", &T::Instance)
      .Field("temperatureFunc", &T::temperatureFunc)
      .Field("className", &T::className, Stored)
      .Field("isShowTemperature", &T::isShowTemperature, Stored)
      .Field("firstEnable", &T::firstEnable, ReadOnly)
      .Field("firstTemperature", &T::firstTemperature, ReadOnly)
      .Field("temperatureInt", &T::temperatureInt, ReadOnly)
      .Field("updateInterval", &T::updateInterval, Stored)
      .Field("fps", &T::fps, ReadOnly)
      .Field("writelog", &T::writelog, Stored)
      .Field("logpath", &T::logpath, ReadOnly)
      .Field("lastMemInfo", &T::lastMemInfo, ReadOnly)
      .StaticField("maxLuaMem", &T::maxLuaMem, ReadOnly)
      .StaticField("maxManagedMem", &T::maxManagedMem, ReadOnly)
      .StaticField("maxAllocated", &T::maxAllocated, ReadOnly)
      .StaticField("curLuaMem", &T::curLuaMem, ReadOnly)
      .StaticField("curManagedMem", &T::curManagedMem, ReadOnly)
      .StaticField("curAllocated", &T::curAllocated, ReadOnly)
      .Method("StartGetTemperature", &T::StartGetTemperature, noException, Outward)
      .Method("StopGetTemperature", &T::StopGetTemperature, noException, Outward)
      .Method("TemperatureBroadcast", &T::TemperatureBroadcast)
      .Method("OverlayText", &T::OverlayText);
}

}  // namespace waystone
