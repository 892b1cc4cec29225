#pragma once

#include <string_view>

namespace waystone::gl {

/// Whether the context offers the extension of this whole name, and Device::hiddenGraphicsExtensions
/// does not hide it. Opens the screen to find out; the context's list is read once. Main thread only.
bool HasExtension(std::string_view name);

}  // namespace waystone::gl
