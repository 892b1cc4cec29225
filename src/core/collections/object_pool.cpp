#include "core/collections/object_pool.h"

#include "engine/base/log.h"

namespace waystone {
namespace {

// Made by the first pool's constructor, and so destroyed after the last pool.
std::vector<const PoolInterface*>& AllPools() {
  static std::vector<const PoolInterface*> pools;
  return pools;
}

}  // namespace

const std::vector<const PoolInterface*>& ObjectPoolStatic::s_AllObjectPool() { return AllPools(); }

PoolInterface::PoolInterface() { AllPools().push_back(this); }
PoolInterface::~PoolInterface() { std::erase(AllPools(), this); }

void PoolInterface::ReportRepeatedRelease() {
  Log::Error("Internal error. Trying to destroy object that is already released to pool.");
}

}  // namespace waystone
