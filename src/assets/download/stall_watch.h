#pragma once

#include <cstdint>

#include "engine/objects/time.h"

namespace waystone {

/// Measures for how long a transfer has brought no bytes, in unscaled time.
class StallWatch {
 public:
  /// Once a frame, with the bytes so far. Returns the seconds since they last grew.
  float Step(int64_t bytes) {
    m_Seconds = bytes == m_Bytes ? m_Seconds + Time::unscaledDeltaTime() : 0;
    m_Bytes = bytes;
    return m_Seconds;
  }

 private:
  int64_t m_Bytes = 0;
  float m_Seconds = 0;
};

}  // namespace waystone
