/*
 * Runs a call and logs a std::exception under the `what` label; other throws pass through.
 */
#pragma once

#include "core/logging/xlogger.h"
#include "world/entity/gm_entity.h"

namespace waystone {

void GMEntity::CallGuarded(const char* what, const auto& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    XLogger::ERROR_Format("GMEntity.{0} {1}", what, failure.what());
  }
}

}  // namespace waystone
