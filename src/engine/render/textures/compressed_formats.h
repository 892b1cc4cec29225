#pragma once

namespace waystone {

/// Whether the graphics device can sample ASTC textures with square blocks of this side, in pixels.
/// Opens the screen to find out.
bool SupportsAstc(int blockSide);

}  // namespace waystone
