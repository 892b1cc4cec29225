#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/slot_map.h"

namespace waystone {

/// How often each request and push occurred, how long server and handlers took, and how many bytes
/// went each way. Times are whole milliseconds, in seconds. The hooks do nothing unless `Enabled`.
/// Main thread only, but for the count of sent bytes.
class NetworkProfiler {
 public:
  struct InvokeInfo {
    std::string p_MsgName;
    int p_CallNum = 0;
    float p_TotalTime = 0;
    float p_NetTotalTime = 0;
    int64_t p_ReqSize = 0;
    int64_t p_ReceiverSize = 0;
  };

  struct CallInfo {
    std::string p_MsgName;
    int p_CallNum = 0;
    float p_TotalTime = 0;
    int64_t p_TotalReceiverSize = 0;
  };

  // A request is sent, its response arrives, the response has been handled.
  static void BeginProfilerInvoke(int sendId, std::string_view identity, std::string_view operation,
                                  int size);
  static void BeginProfilerInvokeResponse(int sendId, int size);
  static void EndProfilerInvoke(int sendId);
  // Round the handling of a push.
  static void BeginProfilerCall(int msgId, int size);
  static void EndProfilerCall(int msgId);

  static std::string ToOutinptString();
  static void Print();

  static SlotMap<std::string, InvokeInfo>& allInvokeInfo() { return s_AllInvokeInfo; }
  static SlotMap<int, CallInfo>& allCallInfo() { return s_AllCallInfo; }
  /// Counted whether or not `Enabled` is set.
  static int64_t totalSenderBytes() { return m_TotalSenderBytes; }
  static void set_totalSenderBytes(int64_t bytes) { m_TotalSenderBytes = bytes; }
  static void AddSenderBytes(int64_t bytes) { m_TotalSenderBytes += bytes; }

  static inline bool Enabled = false;
  /// For the scripts to keep; the framework never adds to it.
  static inline int64_t totalReceiverBytes = 0;

 private:
  using Stopwatch = std::chrono::steady_clock::time_point;

  /// A request in flight.
  struct InvokeTempInfo {
    Stopwatch p_Stopwatch;
    std::string p_MsgName;
    float p_ResponseTime = 0;
    float p_LogicTime = 0;
    int64_t p_ReqSize = 0;
    int64_t p_ReceiverSize = 0;
  };

  /// The time since the last lap.
  static float Lap(Stopwatch& stopwatch);

  static std::unordered_map<int, InvokeTempInfo> s_InvokeTemp;
  static SlotMap<std::string, InvokeInfo> s_AllInvokeInfo;
  static SlotMap<int, CallInfo> s_AllCallInfo;
  static inline Stopwatch s_Stopwatch;
  static inline std::atomic<int64_t> m_TotalSenderBytes;
};

}  // namespace waystone
