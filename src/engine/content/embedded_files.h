#pragma once

#include <string_view>
#include <vector>

namespace waystone {

struct EmbeddedFile {
  std::string_view name;
  std::string_view bytes;
};

/// The files of resources/, in a table that the build writes. Use them through Resources.
const std::vector<EmbeddedFile>& EmbeddedFiles();

}  // namespace waystone
