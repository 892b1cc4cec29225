#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/base/matrix.h"
#include "engine/render/textures/texture.h"

namespace waystone {

/// The name of a shader property or keyword as a number. Making one looks the name up, so code that
/// runs every frame keeps it in a constant. Main thread only.
class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  auto operator<=>(const PropertyId&) const = default;

 private:
  int m_Index;
};

/// Values for a shader's uniforms, by name: those of a material, the globals, or what one renderer
/// lays over its material. Numbers, vectors and colours are all kept as four floats. What is absent,
/// or of another kind, reads as zero.
class MaterialPropertyBlock {
 public:
  using Value = std::variant<Vector4, Matrix4x4, std::vector<Vector4>, Ref<Texture>>;
  using Entry = std::pair<PropertyId, Value>;

  void SetFloat(PropertyId name, float value) { Set(name, Vector4(value, 0, 0, 0)); }
  void SetInt(PropertyId name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetVector(PropertyId name, Vector4 value) { Set(name, value); }
  void SetColor(PropertyId name, Color value) { Set(name, Vector4(value.r, value.g, value.b, value.a)); }
  void SetMatrix(PropertyId name, const Matrix4x4& value) { Set(name, value); }
  void SetVectorArray(PropertyId name, std::span<const Vector4> values);
  /// An empty or destroyed texture draws as the shader's default.
  void SetTexture(PropertyId name, Handle<Texture> texture) { Set(name, Ref<Texture>(texture)); }

  float GetFloat(PropertyId name) const { return GetVector(name).x; }
  int GetInt(PropertyId name) const { return Truncate(GetFloat(name)); }
  Vector4 GetVector(PropertyId name) const { return Get<Vector4>(name); }
  Color GetColor(PropertyId name) const;
  Matrix4x4 GetMatrix(PropertyId name) const { return Get<Matrix4x4>(name); }
  std::vector<Vector4> GetVectorArray(PropertyId name) const { return Get<std::vector<Vector4>>(name); }
  Ref<Texture> GetTexture(PropertyId name) const { return Get<Ref<Texture>>(name); }

  bool isEmpty() const { return m_Entries.empty(); }
  void Clear() { m_Entries.clear(); }

  void Set(PropertyId name, Value value) { Slot(name) = std::move(value); }
  /// Takes the property out, so that what lies below shows again.
  void Remove(PropertyId name) {
    std::erase_if(m_Entries, [&](const Entry& entry) { return entry.first == name; });
  }
  /// Null when absent.
  const Value* Find(PropertyId name) const;
  std::span<const Entry> entries() const { return m_Entries; }

 private:
  Value& Slot(PropertyId name);

  template <class T>
  T Get(PropertyId name) const {
    const T* value = std::get_if<T>(Find(name));
    return value ? *value : T();
  }

  std::vector<Entry> m_Entries;
};

/// The keywords that are switched on.
class KeywordSet {
 public:
  void Set(PropertyId keyword, bool enabled);
  bool Contains(PropertyId keyword) const { return std::ranges::find(m_Enabled, keyword) != m_Enabled.end(); }

 private:
  std::vector<PropertyId> m_Enabled;
};

}  // namespace waystone
