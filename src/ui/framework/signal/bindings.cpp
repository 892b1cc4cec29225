/*
 * Registers the latency indicator, with `Timeout` as a getter and setter pair so that writes
 * through it pass the check for values above 0.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/signal/xdevive_signal.h"

namespace waystone {

BINDINGS(DeviceSignals) {
  registry.Class<XDeviveSignal, Component>("XDeviveSignal")
      .Field("s_timeout", &XDeviveSignal::s_timeout, Stored | Private)
      .Property("Timeout", &XDeviveSignal::Timeout, &XDeviveSignal::set_Timeout)
      .Method("CreatePing", &XDeviveSignal::CreatePing, Outward)
      .Method("StartPing", &XDeviveSignal::StartPing, Outward)
      .Method("CleanPing", &XDeviveSignal::CleanPing);
}

}  // namespace waystone
