#pragma once

#include "engine/render/shading/property_block.h"
#include "engine/render/shading/shader_source.h"

namespace waystone {

/// The blocks in which a draw's properties are looked for, the strongest first. Some may be null.
struct PropertyChain {
  const MaterialPropertyBlock::Value* Find(PropertyId name) const;

  std::array<const MaterialPropertyBlock*, 7> blocks{};
};

/// One compiled variant of a pass. Only for the renderer itself.
class ShaderProgram {
 public:
  /// Throws the compiler's messages, each with its file and line.
  ShaderProgram(const ShaderSource& source, int pass, std::string_view defines);

  /// Makes it current and gives every uniform its value; one that has none is zero.
  void Use(const PropertyChain& properties) const;
  void SetModelMatrix(const Matrix4x4& matrix) const;

 private:
  struct Uniform {
    /// Of "<texture>_TexelSize", the texture's.
    PropertyId name;
    int location;
    uint32_t type;
    int arraySize;
    bool isTexelSize;
    Texture2D& (*defaultTexture)();
  };

  void ListUniforms(const ShaderSource& source);
  void AddUniform(const ShaderSource& source, std::string name, uint32_t type, int arraySize);
  static Texture& TextureFor(const Uniform& uniform, const MaterialPropertyBlock::Value* value);
  static void SetNumbers(const Uniform& uniform, const MaterialPropertyBlock::Value* value);
  static void SetArray(const Uniform& uniform, const MaterialPropertyBlock::Value* value);

  GlObject m_Program{GlObject::Kind::Program};
  std::vector<Uniform> m_Uniforms;
  int m_ModelLocation = -1;
};

}  // namespace waystone
