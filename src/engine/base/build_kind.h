#pragma once

namespace waystone {

/// False in what players get. Developer aids stand behind `if constexpr (c_DevelopmentBuild)`.
inline constexpr bool c_DevelopmentBuild = WAYSTONE_DEVELOPMENT;

}  // namespace waystone
