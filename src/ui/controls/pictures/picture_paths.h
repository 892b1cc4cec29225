#pragma once

#include <string>
#include <string_view>

namespace waystone {

/// A file name from a script joined to a folder, as a path. A name may be absolute, but must name a
/// place inside the folder, and ".." may not lead out of it; such a name is an error.
std::string PathInsideFolder(std::string_view folder, std::string_view name);

}  // namespace waystone
