#pragma once

#include <cstdint>
#include <utility>

namespace waystone {

/// Owns one name of the GL context. Making one opens the screen. Main thread only.
class GlObject {
 public:
  enum class Kind {
    Texture,
    Buffer,
    VertexArray,
    Framebuffer,
    Renderbuffer,
    Sampler,
    Program,
    VertexShader,
    FragmentShader
  };

  GlObject() = default;
  explicit GlObject(Kind kind);
  GlObject(GlObject&& other) noexcept : m_Kind(other.m_Kind), m_Name(std::exchange(other.m_Name, 0)) {}
  GlObject& operator=(GlObject other) noexcept {
    std::swap(m_Kind, other.m_Kind);
    std::swap(m_Name, other.m_Name);
    return *this;
  }
  ~GlObject();

  explicit operator bool() const { return m_Name != 0; }
  uint32_t name() const { return m_Name; }

  /// How many exist, for finding leaks.
  static int liveCount();

 private:
  Kind m_Kind = Kind::Texture;
  uint32_t m_Name = 0;
};

}  // namespace waystone
