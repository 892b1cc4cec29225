/*
 * Looks an extension up in the set filled from the GL context at the first question, then in the
 * hidden list, which is not kept, so that a change there counts from the next question on.
 */
#include "engine/render/gl/gl_extensions.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/device/device.h"
#include "engine/render/screen.h"

namespace waystone::gl {
namespace {

// By whole names: one extension's name may begin another's, as "..._s3tc" does "..._s3tc_srgb".
std::set<std::string, std::less<>> ReadExtensions() {
  // GL answers nothing before there is a context.
  Screen::Open();
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  std::set<std::string, std::less<>> names;
  for (GLint index = 0; index < count; ++index)
    names.emplace(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index))));
  return names;
}

}  // namespace

bool HasExtension(std::string_view name) {
  static const std::set<std::string, std::less<>> c_Offered = ReadExtensions();
  return c_Offered.contains(name) &&
         std::ranges::find(Device::hiddenGraphicsExtensions, name) == Device::hiddenGraphicsExtensions.end();
}

}  // namespace waystone::gl
