/*
 * Compiles a shader pass into a GL program and feeds it properties. The constructor builds both
 * stages, links them and lists the uniforms left in the program, each with its location, type and
 * fallback texture; Use later walks that list, looks each name up in the property chain and
 * uploads what it finds or a default. Use comes before SetModelMatrix, since GL writes uniforms
 * into the program in use. Sampler bindings belong to texture units, not programs, so their record
 * is shared by all programs.
 */
#include "engine/render/gl/shader_program.h"

#include <GLES3/gl3.h>

#include "engine/render/textures/render_texture.h"

namespace waystone {
namespace {

// GLSL ES wants #version before anything else, so this goes first, then the stage's defines, the
// caller's and the code.
constexpr std::string_view c_Prelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view c_VertexPrelude = "#define VERTEX\n#define VARYING out\n";
constexpr std::string_view c_FragmentPrelude = "#define FRAGMENT\n#define VARYING in\n";
constexpr std::string_view c_ModelMatrix = "_Model";
constexpr std::string_view c_TexelSizeSuffix = "_TexelSize";
constexpr int c_MaxMessageLength = 4096;
constexpr int c_MaxNameLength = 256;

std::string MessagesOf(const GlObject& object, decltype(&glGetShaderInfoLog) read) {
  std::array<char, c_MaxMessageLength> text{};
  read(object.name(), c_MaxMessageLength, nullptr, text.data());
  return std::string(Trim(text.data()));
}

/// Compilers begin a message with "<file number>:<line>", some after "ERROR: ".
std::string NameFiles(const std::string& messages, const ShaderSource& source) {
  // With "water.shader" as the first file, "ERROR: 0:12: oops" becomes "water.shader:12: oops"; a
  // line that starts with no known file number only loses its "ERROR: ".
  std::vector<std::string> lines = Split(Replace(messages, "ERROR: ", ""), '\n');
  for (std::string& line : lines) {
    const size_t colon = line.find(':');
    const std::optional<int> file = ParseInt(std::string_view(line).substr(0, colon));
    if (file && *file >= 0 && *file < Count(source.files)) line.replace(0, colon, source.files[*file]);
  }
  return Join(lines, "\n");
}

GlObject CompileStage(GlObject::Kind kind, const std::string& code, const ShaderSource& source) {
  GlObject stage(kind);
  const char* text = code.c_str();
  glShaderSource(stage.name(), 1, &text, nullptr);
  glCompileShader(stage.name());
  GLint compiled = GL_FALSE;
  glGetShaderiv(stage.name(), GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw Error(NameFiles(MessagesOf(stage, &glGetShaderInfoLog), source));
  return stage;
}

// Returns the function and not the texture, so that a default is fetched only for a draw that
// lacks the property. A property that is not declared, or names no known default, falls to white.
auto DefaultTextureOf(const ShaderSource& source, const std::string& property) {
  const auto found = std::ranges::find(source.properties, property, &ShaderSource::Property::name);
  const std::optional<std::string> name =
      found == source.properties.end() ? std::nullopt : found->defaultTexture;
  if (name == "black") return &Texture2D::black;
  if (name == "gray") return &Texture2D::gray;
  if (name == "clear") return &Texture2D::clear;
  return name == "bump" ? &Texture2D::bump : &Texture2D::white;
}

/// Compares with the depth it samples, and filters the four nearest results.
uint32_t ComparingSampler() {
  static GlObject sampler;
  if (!sampler) {
    sampler = GlObject(GlObject::Kind::Sampler);
    glSamplerParameteri(sampler.name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler.name(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler.name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler.name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler.name(), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A reference depth no greater than the stored one passes as 1; midway between four texels,
    // three that pass give 0.75.
    glSamplerParameteri(sampler.name(), GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  }
  return sampler.name();
}

/// What a shadow sampler reads when nothing casts: the far plane everywhere, as a new one is made.
Texture& NothingCasts() {
  static Ref<RenderTexture> texture;
  if (!texture) {
    texture = MakeAsset<RenderTexture>(1, 1, 0, RenderTextureFormat::Depth);
    texture->set_name("no shadows");
  }
  return *texture;
}

/// Which texture units hold the comparing sampler, so that a unit is switched only when it changes.
std::array<bool, 32>& ComparingUnits() {
  static std::array<bool, 32> units{};
  return units;
}

void UseSampler(int unit, bool comparing) {
  bool& current = ComparingUnits()[static_cast<size_t>(unit) % ComparingUnits().size()];
  // A bound sampler overrides the texture's own filtering on its unit, and 0 gives the unit back
  // to the texture.
  if (std::exchange(current, comparing) != comparing) glBindSampler(unit, comparing ? ComparingSampler() : 0);
}

}  // namespace

// Null blocks are skipped, and a name held by none gives null, which the readers below take as a
// missing value.
const MaterialPropertyBlock::Value* PropertyChain::Find(PropertyId name) const {
  for (const MaterialPropertyBlock* block : blocks) {
    if (const auto* value = block ? block->Find(name) : nullptr) return value;
  }
  return nullptr;
}

ShaderProgram::ShaderProgram(const ShaderSource& source, int pass, std::string_view defines) {
  const auto compile = [&](GlObject::Kind kind, std::string_view prelude, const std::string& code) {
    GlObject stage = CompileStage(kind, Format("{0}{1}{2}{3}", c_Prelude, prelude, defines, code), source);
    glAttachShader(m_Program.name(), stage.name());
    return stage;
  };
  // Both stages stay attached when these objects end: deleting an attached shader only marks it,
  // and GL frees it with the program.
  const GlObject vertex =
      compile(GlObject::Kind::VertexShader, c_VertexPrelude, source.passes[pass].vertexCode);
  const GlObject fragment =
      compile(GlObject::Kind::FragmentShader, c_FragmentPrelude, source.passes[pass].fragmentCode);
  glLinkProgram(m_Program.name());
  GLint linked = GL_FALSE;
  glGetProgramiv(m_Program.name(), GL_LINK_STATUS, &linked);
  if (!linked) throw Error(MessagesOf(m_Program, &glGetProgramInfoLog));
  ListUniforms(source);
}

void ShaderProgram::ListUniforms(const ShaderSource& source) {
  GLint count = 0;
  glGetProgramiv(m_Program.name(), GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, c_MaxNameLength> name{};
    GLint arraySize = 0;
    GLenum type = 0;
    glGetActiveUniform(m_Program.name(), index, c_MaxNameLength, nullptr, &arraySize, &type, name.data());
    AddUniform(source, name.data(), type, arraySize);
  }
}

void ShaderProgram::AddUniform(const ShaderSource& source, std::string name, uint32_t type, int arraySize) {
  const int location = glGetUniformLocation(m_Program.name(), name.c_str());
  if (name == c_ModelMatrix) {
    m_ModelLocation = location;
    return;
  }
  // GL reports an array once, by its first element: "_Points[0]" with size 8 becomes "_Points"
  // with arraySize 8, and a plain uniform gets 0.
  const bool isArray = name.ends_with("[0]");
  if (isArray) name.resize(name.rfind('['));
  // "_MainTex_TexelSize" becomes "_MainTex", so its size comes from the same texture, or the same
  // default, as the sampler's.
  const bool isTexelSize = name.ends_with(c_TexelSizeSuffix);
  if (isTexelSize) name.resize(name.size() - c_TexelSizeSuffix.size());
  m_Uniforms.push_back(
      {name, location, type, isArray ? arraySize : 0, isTexelSize, DefaultTextureOf(source, name)});
}

void ShaderProgram::Use(const PropertyChain& properties) const {
  glUseProgram(m_Program.name());
  int unit = 0;
  for (const Uniform& uniform : m_Uniforms) {
    // A missing value is uploaded as a default too, because the program still holds what its last
    // use left there.
    const MaterialPropertyBlock::Value* value = properties.Find(uniform.name);
    if (uniform.type == GL_SAMPLER_2D) {
      glActiveTexture(GL_TEXTURE0 + unit);
      UseSampler(unit, false);
      TextureFor(uniform, value).Bind();
      glUniform1i(uniform.location, unit++);
    } else if (uniform.type == GL_SAMPLER_2D_SHADOW) {
      glActiveTexture(GL_TEXTURE0 + unit);
      UseSampler(unit, true);
      const auto* texture = std::get_if<Ref<Texture>>(value);
      (texture && *texture ? **texture : NothingCasts()).Bind();
      glUniform1i(uniform.location, unit++);
    } else if (uniform.isTexelSize) {
      // A texture of 256 by 128 gives (0.00390625, 0.0078125, 256, 128).
      const Vector2 size = TextureFor(uniform, value).size();
      const MaterialPropertyBlock::Value texel = Vector4(1 / size.x, 1 / size.y, size.x, size.y);
      SetNumbers(uniform, &texel);
    } else if (uniform.arraySize > 0 && uniform.type == GL_FLOAT_VEC4) {
      SetArray(uniform, value);
    } else {
      SetNumbers(uniform, value);
    }
  }
}

void ShaderProgram::SetModelMatrix(const Matrix4x4& matrix) const {
  glUniformMatrix4fv(m_ModelLocation, 1, false, &matrix.columns[0].x);
}

Texture& ShaderProgram::TextureFor(const Uniform& uniform, const MaterialPropertyBlock::Value* value) {
  const auto* texture = std::get_if<Ref<Texture>>(value);
  return texture && *texture ? **texture : uniform.defaultTexture();
}

// Smaller types take the first components, so the four must lie in a row in memory; an int is
// truncated, 2.7 to 2. A value that is missing or of another kind counts as zero, or as the
// identity for a matrix, and other uniform types are left alone.
void ShaderProgram::SetNumbers(const Uniform& uniform, const MaterialPropertyBlock::Value* value) {
  static constexpr Matrix4x4 c_Identity;
  const auto* matrix = std::get_if<Matrix4x4>(value);
  const auto* vector = std::get_if<Vector4>(value);
  const float* numbers = &(vector ? *vector : Vector4::zero).x;
  // clang-format off
  switch (uniform.type) {
    case GL_FLOAT:
    case GL_BOOL: return glUniform1fv(uniform.location, 1, numbers);
    case GL_INT: return glUniform1i(uniform.location, Truncate(*numbers));
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, numbers);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, numbers);
    case GL_FLOAT_MAT4: return glUniformMatrix4fv(uniform.location, 1, false, &(matrix ? *matrix : c_Identity).columns[0].x);
    default: return;
  }
  // clang-format on
}

// GL reads arraySize vectors from the pointer, so the copy is brought to that length: 3 given for
// an array of 8 gain 5 defaults, and 10 lose 2. Use calls this only for sizes above 0, so
// padded[0] exists.
void ShaderProgram::SetArray(const Uniform& uniform, const MaterialPropertyBlock::Value* value) {
  static std::vector<Vector4> padded;
  padded.clear();
  if (const auto* given = std::get_if<std::vector<Vector4>>(value)) padded = *given;
  padded.resize(uniform.arraySize);
  glUniform4fv(uniform.location, uniform.arraySize, &padded[0].x);
}

}  // namespace waystone
