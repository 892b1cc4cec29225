/*
 * Builds shaders from parsed source, finds them by name and compiles their variants on demand. The
 * constructor turns the source's names into ids and defaults, and enters the shader in the list
 * that Find searches before the built-in files. Program works out which variant a draw needs and
 * remembers what Compile made of it.
 */
#include "engine/render/shading/shader.h"

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/render/gl/shader_program.h"

namespace waystone {
namespace {

/// Oldest first.
std::vector<Handle<Shader>> s_Loaded;

std::string IncludeBuiltIn(const std::string& name) {
  const std::optional<std::string_view> text = Resources::Read(name);
  if (!text) throw Error("there is no built-in file \"{0}\"", name);
  return std::string(*text);
}

FinishImport DecodeShader(ContentFile file) {
  return [file = std::move(file)](Import& import) -> Ref<Object> {
    // Includes are resolved as text assets through the import here, while Create takes them from
    // the built-in files.
    const auto include = [&](const std::string& name) { return import.Resolve<TextAsset>(name)->text(); };
    return MakeAsset<Shader>(ShaderSource::Parse(file.bytes, file.name, include));
  };
}

const Importer c_Shaders({".shader"}, &DecodeShader);

}  // namespace

Shader::Shader(ShaderSource source) : m_Source(std::move(source)) {
  set_name(m_Source.name);
  for (const ShaderSource::Property& property : m_Source.properties) {
    if (property.defaultTexture) {
      // The empty entry marks the texture as declared, so that Material::HasProperty finds it.
      // "_MainTex" also brings "_MainTex_ST", with scale 1 and offset 0.
      m_Defaults.SetTexture(property.name, nullptr);
      m_Defaults.SetVector(property.name + "_ST", {1, 1, 0, 0});
    } else {
      m_Defaults.SetVector(property.name, property.value);
    }
  }
  // The order is the source's, because an index here is both the keyword's bit in a variant and
  // its place in m_Source.keywords.
  m_Keywords.assign(m_Source.keywords.begin(), m_Source.keywords.end());
  for (const ShaderSource::Pass& pass : m_Source.passes) {
    m_DrivenSettings.emplace_back(pass.drivenSettings.begin(), pass.drivenSettings.end());
  }
  std::erase(s_Loaded, nullptr);
  s_Loaded.emplace_back(this);
}

// Defined here, where ShaderProgram is complete, as the unique_ptrs in m_Programs need in order to
// delete it.
Shader::~Shader() = default;

Ref<Shader> Shader::Create(std::string_view text) {
  return MakeAsset<Shader>(ShaderSource::Parse(text, "shader", &IncludeBuiltIn));
}

Ref<Shader> Shader::Find(std::string_view name) {
  // Of two loaded shaders with the same name, the older is found.
  for (const Handle<Shader>& shader : s_Loaded) {
    if (shader && shader->name() == name) return shader;
  }
  return FindBuiltIn(name);
}

Ref<Shader> Shader::FindBuiltIn(std::string_view name) {
  // A name "A/B" is looked for as "A-B.shader".
  return Resources::Load<Shader>(Replace(name, "/", "-") + ".shader");
}

MaterialPropertyBlock& Shader::globals() {
  static MaterialPropertyBlock block;
  return block;
}

KeywordSet& Shader::globalKeywords() {
  static KeywordSet keywords;
  return keywords;
}

std::string_view Shader::GetTag(std::string_view tag) const {
  const auto found = m_Source.tags.find(tag);
  return found == m_Source.tags.end() ? std::string_view() : found->second;
}

int Shader::level() const {
  // Relies on levels that run from high to low, with at least one. With 300, 200 and 100, a
  // maximum of 250 gives 200, and a maximum of 50 falls through to 100.
  for (const int level : m_Source.levels) {
    if (level <= maximumLOD) return level;
  }
  return m_Source.levels.back();
}

bool Shader::isSupported() {
  for (int pass = 0; pass < passCount(); ++pass) {
    if (!Program(pass, {})) return false;
  }
  return true;
}

ShaderProgram* Shader::Program(int pass, const KeywordSet& keywords, bool isSkinned) {
  uint32_t bits = 0;
  for (int index = 0; index < Count(m_Keywords); ++index) {
    // Keywords that the shader does not declare set no bit, so they make no new variant. With the
    // first and third on, the bits are 1 + 4 = 5.
    if (keywords.Contains(m_Keywords[index]) || IsKeywordEnabled(m_Keywords[index])) bits |= Bit(index);
  }
  // The new entry starts as null and stays so when compiling fails, so a broken variant is neither
  // compiled nor logged again. As level() is in the key, a change of maximumLOD can lead to
  // another variant.
  const auto [entry, isNew] = m_Programs.try_emplace({pass, level(), bits, isSkinned});
  if (isNew) entry->second = Compile(pass, bits, isSkinned);
  return entry->second.get();
}

std::unique_ptr<ShaderProgram> Shader::Compile(int pass, uint32_t keywordBits, bool isSkinned) const {
  std::string defines = Format("#define LOD {0}\n", level());
  if (isSkinned) defines += "#define SKINNED\n";
  for (int index = 0; index < Count(m_Keywords); ++index) {
    if (keywordBits & Bit(index)) defines += Format("#define {0}\n", m_Source.keywords[index]);
  }
  // The error ends here as a null program, so a shader that does not compile does not throw into
  // the drawing code.
  try {
    return std::make_unique<ShaderProgram>(m_Source, pass, defines);
  } catch (const Error& error) {
    Log::Error(Format("Shader \"{0}\" does not compile (pass {1}):\n{2}", name(), pass, error.what()));
    return nullptr;
  }
}

}  // namespace waystone
