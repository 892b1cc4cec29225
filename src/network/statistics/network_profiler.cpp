#include "network/statistics/network_profiler.h"

#include "core/logging/xlogger.h"

namespace waystone {
namespace {

constexpr std::string_view c_Row = "|     {0,-30}|   {1,-30}|   {2,-30}|   {3,-30}|\n";
constexpr int c_SeparatorDashes = 69;

std::string Separator() {
  std::string line;
  for (int i = 0; i < c_SeparatorDashes; ++i) line += " -";
  return line + " \n";
}

std::string Table(const std::string& rows) {
  return Separator() + Format(c_Row, "MsgName", "TotalCount", "TotalNetTime/Avg", "TotalLogicTime/Avg") +
         rows + Separator();
}

std::string TotalAndAverage(float total, int calls) {
  return Format("{0}/{1}", total, calls > 0 ? total / static_cast<float>(calls) : 0);
}

}  // namespace

std::unordered_map<int, NetworkProfiler::InvokeTempInfo> NetworkProfiler::s_InvokeTemp;
SlotMap<std::string, NetworkProfiler::InvokeInfo> NetworkProfiler::s_AllInvokeInfo;
SlotMap<int, NetworkProfiler::CallInfo> NetworkProfiler::s_AllCallInfo;

float NetworkProfiler::Lap(Stopwatch& stopwatch) {
  const Stopwatch start = std::exchange(stopwatch, Stopwatch::clock::now());
  return static_cast<float>(std::chrono::floor<std::chrono::milliseconds>(stopwatch - start).count()) *
         0.001f;
}

void NetworkProfiler::BeginProfilerInvoke(int sendId, std::string_view identity, std::string_view operation,
                                          int size) {
  if (!Enabled) return;
  const auto [request, isNew] = s_InvokeTemp.try_emplace(sendId);
  if (isNew) request->second = {Stopwatch::clock::now(), Format("{0}::{1}", identity, operation)};
  request->second.p_ReqSize += size;
}

void NetworkProfiler::BeginProfilerInvokeResponse(int sendId, int size) {
  if (!Enabled || !s_InvokeTemp.contains(sendId)) return;
  InvokeTempInfo& request = s_InvokeTemp[sendId];
  request.p_ResponseTime = Lap(request.p_Stopwatch);
  request.p_ReceiverSize += size;
}

void NetworkProfiler::EndProfilerInvoke(int sendId) {
  if (!Enabled || !s_InvokeTemp.contains(sendId)) return;
  InvokeTempInfo request = std::move(s_InvokeTemp.extract(sendId).mapped());
  request.p_LogicTime = Lap(request.p_Stopwatch);
  InvokeInfo& info = s_AllInvokeInfo[request.p_MsgName];
  info.p_MsgName = request.p_MsgName;
  ++info.p_CallNum;
  info.p_NetTotalTime += request.p_ResponseTime;
  info.p_TotalTime += request.p_LogicTime;
  info.p_ReqSize += request.p_ReqSize;
  info.p_ReceiverSize += request.p_ReceiverSize;
}

void NetworkProfiler::BeginProfilerCall(int msgId, int size) {
  if (!Enabled) return;
  if (!s_AllCallInfo.contains(msgId)) s_AllCallInfo.Add(msgId, {std::to_string(msgId)});
  s_AllCallInfo[msgId].p_TotalReceiverSize += size;
  Lap(s_Stopwatch);
}

void NetworkProfiler::EndProfilerCall(int msgId) {
  CallInfo* info = Enabled ? s_AllCallInfo.Find(msgId) : nullptr;
  if (!info) return;
  ++info->p_CallNum;
  info->p_TotalTime += Lap(s_Stopwatch);
}

std::string NetworkProfiler::ToOutinptString() {
  std::string requests, pushes;
  for (const auto& [name, info] : s_AllInvokeInfo) {
    requests +=
        Format(c_Row, info.p_MsgName, info.p_CallNum, TotalAndAverage(info.p_NetTotalTime, info.p_CallNum),
               TotalAndAverage(info.p_TotalTime, info.p_CallNum));
  }
  for (const auto& [id, info] : s_AllCallInfo) {
    pushes += Format(c_Row, info.p_MsgName, info.p_CallNum, "0/0",
                     TotalAndAverage(info.p_TotalTime, info.p_CallNum));
  }
  return Table(requests) + "\n" + Table(pushes);
}

void NetworkProfiler::Print() { XLogger::DEBUG(ToOutinptString()); }

}  // namespace waystone
