#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "assets/loading/assignable_event.h"
#include "engine/base/slot_map.h"
#include "engine/content/bundle.h"
#include "engine/objects/scene_object.h"
#include "engine/render/shading/material.h"

namespace waystone {

/// Loads the shader bundle, keeps it for the whole run, and serves its shaders, materials and
/// textures by name. It also feeds the shaders their time, "_XTime". The launcher adds it and does
/// not wait: code that comes early checks `isInitSuccessful` or joins `onShaderInitFinish`.
class XShader : public Component {
 public:
  static inline const std::string SHADER_NAME_GREY = "X_Shader/C_Charactar/Grey";

  // The levels of detail of the scene shaders.
  static constexpr int c_LowDetail = 100;
  static constexpr int c_MidDetail = 200;
  static constexpr int c_HighDetail = 300;
  static std::vector<std::string> SceneShaderNames();

  // Each is empty for a name that it does not have. Only GetShader loads, and only what s_IgnoreInit names.
  static Handle<Shader> GetShader(const std::string& name);
  static Handle<Material> GetMaterial(const std::string& name);
  static Handle<Texture> GetTexture(const std::string& name);
  /// The engine's search first, then GetShader.
  static Ref<Shader> FindShader(const std::string& name);

  static inline bool isInitSuccessful = false;
  static inline AssignableEvent<> onShaderInitFinish;
  /// From the assets that are not loaded at the start to the shader name that each is served as.
  static SlotMap<std::string, std::string> s_IgnoreInit;

 private:
  template <class T>
  using ByName = std::unordered_map<std::string, Ref<T>>;

  void OnStart() override { StartRoutine(InitShaders()); }
  void OnUpdate() override;

  static Routine InitShaders();
  static Routine RegisterAll();
  static void Register(const Ref<Object>& asset);

  static inline ByName<Shader> s_Shaders;
  static inline ByName<Material> s_Materials;
  static inline ByName<Texture> s_Textures;
  static inline Handle<Bundle> s_AssetBundle;
};

}  // namespace waystone
