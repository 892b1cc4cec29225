#pragma once

#include <filesystem>

#include "engine/base/color.h"

// What the last frame drew. Positions are in pixels from the bottom left of the screen.
namespace waystone::test {

/// Opaque.
Color Pixel(int x, int y);
/// As PNG.
void Screenshot(const std::filesystem::path& path);
/// Whether red, green and blue each differ by no more than `tolerance`.
bool LooksLike(Color actual, Color expected, float tolerance = 0.03f);

}  // namespace waystone::test
