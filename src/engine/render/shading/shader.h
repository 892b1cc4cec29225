#pragma once

#include <map>
#include <memory>

#include "engine/render/shading/property_block.h"
#include "engine/render/shading/shader_source.h"

namespace waystone {

class ShaderProgram;

/// A named set of passes. Each variant is compiled when it is first drawn; one that does not compile
/// is logged once and draws magenta.
class Shader final : public Asset {
 public:
  explicit Shader(ShaderSource source);
  ~Shader() override;

  /// From the text of a ".shader" file, which may include the built-in files. Throws on a bad header.
  static Ref<Shader> Create(std::string_view text);
  /// Among the loaded shaders, then among the built-in ones. Empty when there is none.
  static Ref<Shader> Find(std::string_view name);
  static Ref<Shader> FindBuiltIn(std::string_view name);

  /// What every shader sees of the properties that neither its material nor the draw sets.
  static MaterialPropertyBlock& globals();
  static void EnableKeyword(PropertyId keyword) { globalKeywords().Set(keyword, true); }
  static void DisableKeyword(PropertyId keyword) { globalKeywords().Set(keyword, false); }
  static bool IsKeywordEnabled(PropertyId keyword) { return globalKeywords().Contains(keyword); }

  const ShaderSource& source() const { return m_Source; }
  int passCount() const { return Count(m_Source.passes); }
  int renderQueue() const { return m_Source.queue; }
  /// Empty for a tag that it lacks.
  std::string_view GetTag(std::string_view tag) const;
  /// The properties that it declares, with their first values.
  const MaterialPropertyBlock& defaults() const { return m_Defaults; }
  /// The highest of its levels of detail that `maximumLOD` allows, or else its lowest.
  int level() const;
  /// Whether every pass compiles.
  bool isSupported();

  // For the renderer.
  bool DrawsPass(int pass) const { return m_Source.passes[pass].minimumLevel <= level(); }
  /// The variant for these keywords and the global ones, and with SKINNED defined for a mesh that
  /// bones bend; null when it does not compile.
  ShaderProgram* Program(int pass, const KeywordSet& keywords, bool isSkinned = false);
  std::span<const std::pair<RenderState::Setting, PropertyId>> drivenSettings(int pass) const {
    return m_DrivenSettings[pass];
  }

  int maximumLOD = INT32_MAX;

 private:
  /// Pass, level of detail, a bit for each keyword, and skinning.
  using Variant = std::tuple<int, int, uint32_t, bool>;

  static KeywordSet& globalKeywords();
  std::unique_ptr<ShaderProgram> Compile(int pass, uint32_t keywordBits, bool isSkinned) const;

  ShaderSource m_Source;
  MaterialPropertyBlock m_Defaults;
  std::vector<PropertyId> m_Keywords;
  std::vector<std::vector<std::pair<RenderState::Setting, PropertyId>>> m_DrivenSettings;
  std::map<Variant, std::unique_ptr<ShaderProgram>> m_Programs;
};

}  // namespace waystone
