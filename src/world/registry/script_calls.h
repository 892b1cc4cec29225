#pragma once

#include <exception>

#include "core/logging/xlogger.h"

namespace waystone {

/// Runs a call into the scripts; what it throws is logged as an error and the caller goes on.
/// Returns whether it ran to its end.
template <class Call>
bool CallLogged(Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& failure) {
    XLogger::ERROR(failure.what());
    return false;
  }
}

}  // namespace waystone
