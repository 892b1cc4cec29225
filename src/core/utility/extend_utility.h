#pragma once

#include <array>
#include <istream>
#include <ostream>

#include "engine/base/error.h"

namespace waystone {

class ExtendUtility {
 public:
  /// Copies the rest of `input`, block by block. Throws when either stream fails.
  static void CopyTo(std::istream& input, std::ostream& output) {
    std::array<char, c_BlockSize> block;
    while (output && input.read(block.data(), block.size()).gcount() > 0)
      output.write(block.data(), input.gcount());
    if (input.bad() || !output) throw Error("the stream could not be copied");
  }

 private:
  static constexpr size_t c_BlockSize = 16384;
};

}  // namespace waystone
