/*
 * Fills three name tables from one asset bundle and answers lookups from them. A start-up routine
 * finds the bundle through a known asset, loads everything that s_IgnoreInit does not hold back,
 * sorts the results by type, and then raises the flag and the event. Held-back shaders are loaded
 * by GetShader when first asked for, which works as soon as the bundle is known, even before the
 * routine ends.
 */
#include "scene/shaders/xshader.h"

#include "assets/asset_utility.h"
#include "core/logging/xlogger.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

template <class T>
Handle<T> Lookup(const std::unordered_map<std::string, Ref<T>>& registry, const std::string& name) {
  const auto found = registry.find(name);
  // An empty name finds nothing, even if an asset without a name has been registered.
  return found == registry.end() || name.empty() ? Handle<T>() : Handle<T>(found->second);
}

template <class T>
void AddOnce(std::unordered_map<std::string, Ref<T>>& registry, const Ref<Object>& asset,
             std::string_view complaint) {
  // An asset of another type gives an empty reference and is skipped without a complaint.
  const Ref<T> typed = asset.As<T>();
  if (typed && !registry.emplace(typed->name(), typed).second)
    XLogger::ERROR_Format(complaint, typed->name());
}

}  // namespace

// The first two rows cross, and content relies on it. "x" names no shader.
SlotMap<std::string, std::string> XShader::s_IgnoreInit{
    {"charactar-pbr-standard-xray.shader", "X_Shader/C_Charactar/PBR/Standard"},
    {"charactar-pbr-standard.shader", "X_Shader/C_Charactar/PBR/StandardXray"},
    {"scene-lit-blinnphong-rsky-weather-wind.shader", "X_Shader/B_Scene/Light BlinnPhong RSKY Weather Wind"},
    {"scene-lit-blinnphong-rsky-weather.shader", "X_Shader/B_Scene/Light BlinnPhong RSKY Weather"},
    {"scene-lit-blinnphong-rsky.shader", "X_Shader/B_Scene/Light BlinnPhong RSKY"},
    {"scene-lit-blinnphong.shader", "X_Shader/B_Scene/Light BlinnPhong"},
    {"scene-lit-blinnphong-rmc.shader", "X_Shader/B_Scene/Light BlinnPhong RMC"},
    {"scene-lit-blinnphong-terrain.shader", "X_Shader/B_Scene/Light BlinnPhong Terrain"},
    {"scene-lit-blinnphong-terrain-weather.shader", "X_Shader/B_Scene/Light BlinnPhong Terrain Weather"},
    {"x_shader_b_scene_light blinnphong rmc.mat", "x"},
    {"x_shader_b_scene_light blinnphong rsky weather wind.mat", "x"},
    {"x_shader_b_scene_light blinnphong rsky weather.mat", "x"},
    {"x_shader_b_scene_light blinnphong rsky.mat", "x"},
    {"x_shader_b_scene_light blinnphong.mat", "x"}};

// Seven of these are held back by s_IgnoreInit and load when first asked for. The "Wind" one
// without "Weather" and "wate02" are not, so they can only come from the load at the start.
std::vector<std::string> XShader::SceneShaderNames() {
  return {"X_Shader/B_Scene/Light BlinnPhong",
          "X_Shader/B_Scene/Light BlinnPhong RMC",
          "X_Shader/B_Scene/Light BlinnPhong RSKY",
          "X_Shader/B_Scene/Light BlinnPhong RSKY Weather",
          "X_Shader/B_Scene/Light BlinnPhong RSKY Weather Wind",
          "X_Shader/B_Scene/Light BlinnPhong Terrain",
          "X_Shader/B_Scene/Light BlinnPhong Terrain Weather",
          "X_Shader/B_Scene/Light BlinnPhong Wind",
          "X_Shader/B_Scene/wate02"};
}

Handle<Shader> XShader::GetShader(const std::string& name) {
  // Nothing is loaded for an empty name, for a shader that is already there, or while the bundle
  // is unknown.
  if (name.empty() || s_Shaders.contains(name) || !s_AssetBundle) return Lookup(s_Shaders, name);
  for (const auto& [assetName, servedAs] : s_IgnoreInit) {
    if (servedAs != name) continue;
    // Stored under the name asked for, not the shader's own: "X_Shader/C_Charactar/PBR/Standard"
    // gets the asset "charactar-pbr-standard-xray.shader". A failed load stores nothing, so the
    // next call tries again.
    if (const Ref<Shader> shader = s_AssetBundle->Load<Shader>(assetName)) s_Shaders[name] = shader;
    break;
  }
  return Lookup(s_Shaders, name);
}

Handle<Material> XShader::GetMaterial(const std::string& name) { return Lookup(s_Materials, name); }
Handle<Texture> XShader::GetTexture(const std::string& name) { return Lookup(s_Textures, name); }

Ref<Shader> XShader::FindShader(const std::string& name) {
  const Ref<Shader> found = Shader::Find(name);
  return found ? found : Ref<Shader>(GetShader(name));
}

void XShader::OnUpdate() {
  static const PropertyId _XTime_ID("_XTime");
  const float t = Time::realTime();
  // At 40 seconds the shaders get 2, 40, 80 and 120.
  Shader::globals().SetVector(_XTime_ID, {t / 20, t, 2 * t, 3 * t});
}

Routine XShader::InitShaders() {
  co_await NextFrame();
  // This one shader is loaded to get at the bundle that holds it. If that fails, the routine ends
  // with the flag still false and the event not raised.
  const auto anchor = AssetUtility::LoadAsset<Shader>("Default-Texture.shader");
  if (!anchor) co_return XLogger::ERROR("XShader::InitShaders loader is null");
  co_await anchor;
  if (!anchor->Error().empty()) co_return XLogger::ERROR_Format("XShader::InitShaders  {0}", anchor->Error());
  anchor->xAssetBundle()->DestoryTime = -1;
  // Set before RegisterAll, which reads the asset names from it. GetShader also loads from the
  // bundle later, so it has to outlive this routine.
  s_AssetBundle = anchor->xAssetBundle()->bundle;
  co_await RegisterAll();

  // Raised before the event, so that a listener that checks the flag finds it true.
  isInitSuccessful = true;
  onShaderInitFinish.Invoke();
  XLogger::INFO("Shaders finish");
}

// All load at once, and are registered in the bundle's order: of two with one name the first stays.
Routine XShader::RegisterAll() {
  std::vector<std::shared_ptr<AssetRequest>> requests;
  for (const std::string& name : s_AssetBundle->assetNames()) {
    // The materials served as "x" are skipped here too, and GetMaterial never loads, so those are
    // not available by name.
    if (!s_IgnoreInit.contains(name)) requests.push_back(s_AssetBundle->LoadAsync(name));
  }
  for (const auto& request : requests) {
    // Waiting in list order, not in order of completion, keeps the outcome for duplicate names the
    // same on every run.
    co_await request;
    Register(request->asset());
  }
}

// The asset is offered to all three tables, and the type check in AddOnce decides which one takes
// it.
void XShader::Register(const Ref<Object>& asset) {
  AddOnce(s_Shaders, asset, "XShader::InitShaders() already exist ! name={0}");
  AddOnce(s_Materials, asset, "XShader::InitShaders() s_Materials already exist ! name={0}");
  AddOnce(s_Textures, asset, "XShader::InitShaders() s_Textures already exist ! name={0}");
}

}  // namespace waystone
