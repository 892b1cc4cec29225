/*
 * Makes and deletes GL names, one for each object, through the function that fits its kind, and
 * counts the ones alive. The kind chosen at construction must stay with the name, since the
 * destructor picks the matching delete call by it.
 */
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

#include "engine/render/screen.h"

namespace waystone {
namespace {

int s_LiveCount = 0;

}  // namespace

int GlObject::liveCount() { return s_LiveCount; }

GlObject::GlObject(Kind kind) : m_Kind(kind) {
  Screen::Open();
  // clang-format off
  switch (kind) {
    case Kind::Texture: glGenTextures(1, &m_Name); break;
    case Kind::Buffer: glGenBuffers(1, &m_Name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_Name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_Name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
    case Kind::Sampler: glGenSamplers(1, &m_Name); break;
    case Kind::Program: m_Name = glCreateProgram(); break;
    case Kind::VertexShader: m_Name = glCreateShader(GL_VERTEX_SHADER); break;
    case Kind::FragmentShader: m_Name = glCreateShader(GL_FRAGMENT_SHADER); break;
  }
  // clang-format on
  if (m_Name == 0) throw Error("the graphics device has no room for another object");
  // Reached only with a name in hand: a constructor that throws runs no destructor that would
  // count down again.
  ++s_LiveCount;
}

GlObject::~GlObject() {
  // An object that is empty or was moved from holds 0 and is not counted.
  if (m_Name == 0) return;
  --s_LiveCount;
  // With the screen closed there is no context to delete from, but the count has to fall.
  if (!Screen::isOpen()) return;
  // clang-format off
  switch (m_Kind) {
    case Kind::Texture: glDeleteTextures(1, &m_Name); break;
    case Kind::Buffer: glDeleteBuffers(1, &m_Name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &m_Name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Name); break;
    case Kind::Sampler: glDeleteSamplers(1, &m_Name); break;
    case Kind::Program: glDeleteProgram(m_Name); break;
    case Kind::VertexShader:
    case Kind::FragmentShader: glDeleteShader(m_Name); break;
  }
  // clang-format on
}

}  // namespace waystone
