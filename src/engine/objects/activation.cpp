#include "engine/objects/activation.h"

#include <vector>

#include "engine/base/log.h"

namespace waystone {
namespace {

int s_Depth = 0;
std::vector<Callback<void()>> s_Waiting;

}  // namespace

void Activation::AfterWakes(Callback<void()> call) {
  if (s_Depth == 0) {
    Guarded(call);
  } else {
    s_Waiting.push_back(std::move(call));
  }
}

Activation::Pass::Pass() { ++s_Depth; }

Activation::Pass::~Pass() {
  if (--s_Depth > 0) return;
  // Still counted as a pass, so that what the calls activate queues up behind them.
  ++s_Depth;
  for (size_t i = 0; i < s_Waiting.size(); ++i) {
    const Callback<void()> call = std::move(s_Waiting[i]);
    Guarded(call);
  }
  s_Waiting.clear();
  --s_Depth;
}

}  // namespace waystone
