/*
 * Registers the property block, the shader and the material with the reflection registry under
 * their "Engine." names. The block and the material get the same typed accessors from one
 * template, and then add members of their own. Property and keyword names come in as text and turn
 * into a PropertyId during the call, so an access through these bindings pays for a lookup by name
 * that engine code can avoid with a constant.
 */
#include "engine/reflect/describe.h"
#include "engine/render/shading/material.h"

namespace waystone {
namespace {

using Name = std::string_view;

// Material is registered with Asset as its base, so the accessors that it inherits from
// MaterialPropertyBlock are added to its own class here. The builder is returned so that the
// caller can go on with the chain.
template <class T>
ClassBuilder<T> WithPropertyAccess(ClassBuilder<T> builder) {
  // The lambdas let the bound signature take text where the block takes a PropertyId; the implicit
  // constructor converts it. SetInt stores a float, so 3 is kept as the vector (3, 0, 0, 0), and
  // 16777217 becomes 16777216.
  return builder.Method("SetFloat", [](T& self, Name name, float value) { self.SetFloat(name, value); })
      .Method("GetFloat", [](T& self, Name name) { return self.GetFloat(name); })
      .Method("SetInt", [](T& self, Name name, int value) { self.SetInt(name, value); })
      .Method("GetInt", [](T& self, Name name) { return self.GetInt(name); })
      .Method("SetVector", [](T& self, Name name, Vector4 value) { self.SetVector(name, value); })
      .Method("GetVector", [](T& self, Name name) { return self.GetVector(name); })
      .Method("SetColor", [](T& self, Name name, Color value) { self.SetColor(name, value); })
      .Method("GetColor", [](T& self, Name name) { return self.GetColor(name); })
      .Method("SetMatrix", [](T& self, Name name, const Matrix4x4& value) { self.SetMatrix(name, value); })
      .Method("GetMatrix", [](T& self, Name name) { return self.GetMatrix(name); })
      .Method("SetVectorArray",
              [](T& self, Name name, const std::vector<Vector4>& value) { self.SetVectorArray(name, value); })
      .Method("GetVectorArray", [](T& self, Name name) { return self.GetVectorArray(name); })
      .Method("SetTexture", [](T& self, Name name, Handle<Texture> value) { self.SetTexture(name, value); })
      .Method("GetTexture", [](T& self, Name name) { return self.GetTexture(name); });
}

}  // namespace

BINDINGS(Shading) {
  WithPropertyAccess(registry.Class<MaterialPropertyBlock>("Engine.MaterialPropertyBlock"))
      .Constructor<>()
      .Property("isEmpty", &MaterialPropertyBlock::isEmpty)
      .Method("Clear", &MaterialPropertyBlock::Clear);

  // No constructor is bound, so a shader comes from Create or Find. A write to maximumLOD needs no
  // further step, because level() reads the field anew. Reading isSupported can be slow: it
  // compiles the variants that it asks for and does not find.
  registry.Class<Shader, Asset>("Engine.Shader")
      .Static("Create", &Shader::Create)
      .Static("Find", &Shader::Find)
      .StaticProperty("globals", &Shader::globals)
      .Static("EnableKeyword", [](Name keyword) { Shader::EnableKeyword(keyword); })
      .Static("DisableKeyword", [](Name keyword) { Shader::DisableKeyword(keyword); })
      .Static("IsKeywordEnabled", [](Name keyword) { return Shader::IsKeywordEnabled(keyword); })
      .Field("maximumLOD", &Shader::maximumLOD)
      .Property("passCount", &Shader::passCount)
      .Property("renderQueue", &Shader::renderQueue)
      .Property("isSupported", &Shader::isSupported);

  // The second factory goes through Clone, so the copy also has the original's name, keywords,
  // tags and queue. HasProperty asks the shader's defaults, not the material's entries, so it can
  // be false for a value that was set on the material.
  WithPropertyAccess(registry.Class<Material, Asset>("Engine.Material"))
      .Factory([](Shader& shader) { return MakeAsset<Material>(shader); })
      .Factory([](Material& original) { return original.Clone(); })
      .Property("shader", &Material::shader, &Material::set_shader)
      .Property("renderQueue", &Material::renderQueue, &Material::set_renderQueue)
      .Property("color", &Material::color, &Material::set_color)
      .Property("mainTexture", &Material::mainTexture, &Material::set_mainTexture)
      .Method("CopyPropertiesFromMaterial", &Material::CopyPropertiesFromMaterial)
      .Method("Lerp", &Material::Lerp)
      .Method("GetTag", &Material::GetTag)
      .Method("SetOverrideTag", &Material::SetOverrideTag)
      .Method("GetTextureScale", &Material::GetTextureScale)
      .Method("SetTextureScale", &Material::SetTextureScale)
      .Method("GetTextureOffset", &Material::GetTextureOffset)
      .Method("SetTextureOffset", &Material::SetTextureOffset)
      .Method("HasProperty", [](Material& self, Name name) { return self.HasProperty(name); })
      .Method("EnableKeyword", [](Material& self, Name keyword) { self.EnableKeyword(keyword); })
      .Method("DisableKeyword", [](Material& self, Name keyword) { self.DisableKeyword(keyword); })
      .Method("IsKeywordEnabled",
              [](Material& self, Name keyword) { return self.IsKeywordEnabled(keyword); });
}

}  // namespace waystone
