/*
 * Looks for the ASTC format of a block size in the list of compressed formats that the GL driver
 * reports.
 */
#include "engine/render/textures/compressed_formats.h"

#include <GLES3/gl32.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/render/screen.h"

namespace waystone {

bool SupportsAstc(int blockSide) {
  const std::map<int, GLint> formatBySide{
      {4, GL_COMPRESSED_RGBA_ASTC_4x4},    {5, GL_COMPRESSED_RGBA_ASTC_5x5},
      {6, GL_COMPRESSED_RGBA_ASTC_6x6},    {8, GL_COMPRESSED_RGBA_ASTC_8x8},
      {10, GL_COMPRESSED_RGBA_ASTC_10x10}, {12, GL_COMPRESSED_RGBA_ASTC_12x12}};
  if (!formatBySide.contains(blockSide)) return false;
  // GL can answer only once there is a context. Unknown block sides have already returned, so they
  // do not open the screen.
  Screen::Open();
  GLint count = 0;
  glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &count);
  std::vector<GLint> formats(count);
  if (count > 0) glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, formats.data());
  return std::ranges::count(formats, formatBySide.at(blockSide)) > 0;
}

}  // namespace waystone
