#include <fuzzer/FuzzedDataProvider.h>

#include "engine/base/log.h"
#include "network/connection/message_reader.h"
#include "network/serialization/lua_serialization.h"
#include "network/statistics/network_profiler.h"

// Feeds the frame reader anything, in pieces of any size, while handlers read too much, too little,
// or clear the stream.
namespace waystone {
namespace {

struct Handlers final : MessageReader::Listener {
  void OnResponse(int, int sendId) override { sendId == 1 ? LuaSerialization::Resert() : OnPush(); }
  void OnPush() override { LuaSerialization::ReadString(); }
  void OnReceiveError(const std::string&) override {}
  void OnMalformedFrame(const std::string&) override {}
};

void Read(FuzzedDataProvider input) {
  Log::SetConsoleEnabled(false);
  NetworkProfiler::Enabled = input.ConsumeBool();
  NetworkProfiler::allCallInfo().clear();
  const size_t piece = input.ConsumeIntegralInRange<size_t>(1, 200);
  Handlers handlers;
  MessageReader reader(handlers);
  while (input.remaining_bytes() > 0 && reader.Feed(input.ConsumeBytes<uint8_t>(piece))) continue;
}

}  // namespace
}  // namespace waystone

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  waystone::Read({data, size});
  return 0;
}
