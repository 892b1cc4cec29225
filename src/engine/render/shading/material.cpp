/*
 * Keeps a material's values filled up from its shader: when the shader is set, or the values are
 * replaced by another material's, declared properties that are absent are copied in. Queue and
 * tags are not copied but looked up on reading, the material's own before the shader's.
 */
#include "engine/render/shading/material.h"

namespace waystone {
namespace {

constexpr Vector4 c_NoTiling{1, 1, 0, 0};

// Find tells an absent vector from one of zeros. Without it a texture that has no tiling entry
// would read as scale 0.
Vector4 TilingOf(const Material& material, const std::string& texture) {
  return material.Find(texture + "_ST") ? material.GetVector(texture + "_ST") : c_NoTiling;
}

}  // namespace

Material::Material(Handle<Shader> shader) {
  set_shader(shader);
  if (shader) set_name(shader->name());
}

Material& Material::Shared(std::string_view shaderName) {
  static std::map<std::string, Ref<Material>, std::less<>> materials;
  const auto found = materials.find(shaderName);
  // An entry counts only while its material and that material's shader are both there; otherwise
  // it is replaced below. A failed lookup throws before anything is stored, so a later call tries
  // again.
  if (found != materials.end() && found->second && found->second->shader()) return *found->second;
  const Ref<Shader> shader = Shader::Find(shaderName);
  if (!shader) throw Error("there is no shader \"{0}\"", shaderName);
  return *(materials[std::string(shaderName)] = MakeAsset<Material>(shader));
}

Ref<Material> Material::Clone() const {
  Ref<Material> copy = MakeAsset<Material>(m_Shader);
  // The constructor has given the copy the shader's name.
  copy->set_name(name());
  copy->CopyPropertiesFromMaterial(*this);
  return copy;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  // This replaces the whole block, so the defaults have to come after it: a property that only
  // this material's shader declares is lost here and returns with its default.
  MaterialPropertyBlock::operator=(other);
  m_Keywords = other.m_Keywords;
  m_Tags = other.m_Tags;
  m_Queue = other.m_Queue;
  AddMissingDefaults();
}

void Material::Lerp(const Material& from, const Material& to, float t) {
  // Where `from` is this material, no entry is added to the list that is being walked.
  for (const auto& [name, value] : from.entries()) {
    const auto* start = std::get_if<Vector4>(&value);
    // A name that `to` lacks, or a matrix, array or texture on either side, gives null here, and
    // the material's own entry stays as it is.
    const auto* end = std::get_if<Vector4>(to.Find(name));
    if (start && end) SetVector(name, waystone::Lerp(*start, *end, t));
  }
}

void Material::set_shader(Handle<Shader> shader) {
  m_Shader = shader;
  AddMissingDefaults();
}

void Material::AddMissingDefaults() {
  if (!m_Shader) return;
  for (const auto& [name, value] : m_Shader->defaults().entries()) {
    // Presence decides, not the value, so a property set to zero keeps its zero.
    if (!Find(name)) Set(name, value);
  }
}

int Material::renderQueue() const {
  if (m_Queue >= 0) return m_Queue;
  return m_Shader ? m_Shader->renderQueue() : RenderQueue::c_Geometry;
}

std::string_view Material::GetTag(std::string_view tag) const {
  // The view points into the stored tag, so it must not be kept beyond a change to that tag.
  if (const auto own = m_Tags.find(tag); own != m_Tags.end()) return own->second;
  return m_Shader ? m_Shader->GetTag(tag) : std::string_view();
}

void Material::SetOverrideTag(const std::string& tag, std::string value) {
  // Erasing first means that an empty value leaves no entry, which GetTag would otherwise find and
  // return in place of the shader's.
  m_Tags.erase(tag);
  if (!value.empty()) m_Tags[tag] = std::move(value);
}

Vector2 Material::GetTextureScale(const std::string& texture) const {
  return TilingOf(*this, texture).xyz().xy();
}

Vector2 Material::GetTextureOffset(const std::string& texture) const {
  const Vector4 tiling = TilingOf(*this, texture);
  return {tiling.z, tiling.w};
}

void Material::SetTextureScale(const std::string& texture, Vector2 scale) {
  // The vector is written whole, so the other half is read first: scale (2, 3) over offset (0.5,
  // 0) gives (2, 3, 0.5, 0).
  const Vector2 offset = GetTextureOffset(texture);
  SetVector(texture + "_ST", {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureOffset(const std::string& texture, Vector2 offset) {
  const Vector2 scale = GetTextureScale(texture);
  SetVector(texture + "_ST", {scale.x, scale.y, offset.x, offset.y});
}

}  // namespace waystone
