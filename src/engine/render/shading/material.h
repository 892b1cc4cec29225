#pragma once

#include "engine/render/shading/shader.h"

namespace waystone {

/// A shader with values for its properties and keywords. Without a shader it draws magenta.
class Material final : public Asset, public MaterialPropertyBlock {
 public:
  explicit Material(Handle<Shader> shader);
  /// The one material, with nothing changed, of a shader that Shader::Find knows. Not to be changed.
  static Material& Shared(std::string_view shaderName);

  using MaterialPropertyBlock::Find;

  Ref<Material> Clone() const;
  /// Takes properties, keywords, tags and queue, but keeps its shader and name.
  void CopyPropertiesFromMaterial(const Material& other);
  /// Sets each number, vector and colour that both have to their blend. Either may be this material.
  void Lerp(const Material& from, const Material& to, float t);

  const Ref<Shader>& shader() const { return m_Shader; }
  /// Keeps the values that it has, and adds the new shader's defaults.
  void set_shader(Handle<Shader> shader);
  /// Whether its shader declares the property.
  bool HasProperty(PropertyId name) const { return m_Shader && m_Shader->defaults().Find(name); }

  /// Its shader's until it is set; -1 returns to that.
  int renderQueue() const;
  void set_renderQueue(int queue) { m_Queue = queue; }
  /// Its own, else its shader's, else empty.
  std::string_view GetTag(std::string_view tag) const;
  /// An empty value returns to the shader's.
  void SetOverrideTag(const std::string& tag, std::string value);

  void EnableKeyword(PropertyId keyword) { m_Keywords.Set(keyword, true); }
  void DisableKeyword(PropertyId keyword) { m_Keywords.Set(keyword, false); }
  bool IsKeywordEnabled(PropertyId keyword) const { return m_Keywords.Contains(keyword); }
  const KeywordSet& keywords() const { return m_Keywords; }

  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void set_color(Color color) { SetColor("_Color", color); }
  Ref<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void set_mainTexture(Handle<Texture> texture) { SetTexture("_MainTex", texture); }

  // The two halves of the vector "<texture>_ST".
  Vector2 GetTextureScale(const std::string& texture) const;
  void SetTextureScale(const std::string& texture, Vector2 scale);
  Vector2 GetTextureOffset(const std::string& texture) const;
  void SetTextureOffset(const std::string& texture, Vector2 offset);

 private:
  void AddMissingDefaults();

  Ref<Shader> m_Shader;
  KeywordSet m_Keywords;
  std::map<std::string, std::string, std::less<>> m_Tags;
  int m_Queue = -1;
};

}  // namespace waystone
