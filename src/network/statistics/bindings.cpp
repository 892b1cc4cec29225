#include "engine/reflect/describe.h"
#include "network/statistics/network_profiler.h"

namespace waystone {

BINDINGS(NetworkStatistics) {
  using CallInfo = NetworkProfiler::CallInfo;
  using InvokeInfo = NetworkProfiler::InvokeInfo;

  registry.Class<NetworkProfiler>("Network.NetworkProfiler")
      .StaticField("Enabled", &NetworkProfiler::Enabled)
      .StaticField("totalReceiverBytes", &NetworkProfiler::totalReceiverBytes)
      .StaticProperty("totalSenderBytes", &NetworkProfiler::totalSenderBytes,
                      &NetworkProfiler::set_totalSenderBytes)
      .StaticProperty("allInvokeInfo", &NetworkProfiler::allInvokeInfo)
      .StaticProperty("allCallInfo", &NetworkProfiler::allCallInfo)
      .Static("BeginProfilerInvoke", &NetworkProfiler::BeginProfilerInvoke)
      .Static("BeginProfilerInvokeResponse", &NetworkProfiler::BeginProfilerInvokeResponse)
      .Static("EndProfilerInvoke", &NetworkProfiler::EndProfilerInvoke)
      .Static("BeginProfilerCall", &NetworkProfiler::BeginProfilerCall)
      .Static("EndProfilerCall", &NetworkProfiler::EndProfilerCall)
      .Static("ToOutinptString", &NetworkProfiler::ToOutinptString)
      .Static("Print", &NetworkProfiler::Print);

  registry.Class<InvokeInfo>("Network.NetworkProfiler.InvokeInfo")
      .Field("p_MsgName", &InvokeInfo::p_MsgName, ReadOnly)
      .Field("p_CallNum", &InvokeInfo::p_CallNum, ReadOnly)
      .Field("p_TotalTime", &InvokeInfo::p_TotalTime, ReadOnly)
      .Field("p_NetTotalTime", &InvokeInfo::p_NetTotalTime, ReadOnly)
      .Field("p_ReqSize", &InvokeInfo::p_ReqSize, ReadOnly)
      .Field("p_ReceiverSize", &InvokeInfo::p_ReceiverSize, ReadOnly);

  registry.Class<CallInfo>("Network.NetworkProfiler.CallInfo")
      .Field("p_MsgName", &CallInfo::p_MsgName, ReadOnly)
      .Field("p_CallNum", &CallInfo::p_CallNum, ReadOnly)
      .Field("p_TotalTime", &CallInfo::p_TotalTime, ReadOnly)
      .Field("p_TotalReceiverSize", &CallInfo::p_TotalReceiverSize, ReadOnly);
}

}  // namespace waystone
