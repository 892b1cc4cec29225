#include "core/lua/lua_loader.h"

#include "core/config/asset_define.h"
#include "core/config/launch_modes.h"
#include "core/curves/sport_library.h"
#include "core/logging/xlogger.h"
#include "core/lua/lua_environment.h"
#include "engine/base/build_kind.h"
#include "engine/base/files.h"
#include "engine/content/archive.h"
#include "engine/content/bundle.h"
#include "engine/content/importer.h"
#include "engine/content/text_asset.h"

namespace waystone {
namespace {

// Shares of the progress.
constexpr float c_CodeShare = 0.75f;
constexpr float c_TempcodeShare = 0.24f;

std::optional<std::string> DeveloperBundlePath() {
  if constexpr (c_DevelopmentBuild) {
    if (std::string path = AssetDefine::ExternalSDCardsPath() + "devscript.lua"; FileExists(path))
      return path;
  }
  return std::nullopt;
}

std::string CodeBundlePath() {
  const std::string updated = AssetDefine::ExternalSDCardsPath().append(LuaLoader::s_LuaAssetBundleName);
  return FileExists(updated) ? updated
                             : AssetDefine::BuildinAssetPath().append(LuaLoader::s_LuaAssetBundleName);
}

std::string PathInFolder(std::string_view module) {
  return LuaLoader::LuaPath + Replace(module, ".", "/") + ".lua";
}

/// Unloads the asset, so that no source stays in memory.
std::optional<std::string> TakeBytes(Handle<TextAsset> asset) {
  if (!asset) return std::nullopt;
  std::string bytes = asset->bytes();
  asset->DestroyImmediate();
  return bytes;
}

void RecordRequire(std::string_view module) {
  if (LuaLoader::recordRequire) XLogger::RecordLog(LuaLoader::s_LogFilePath(), module, "LOG ");
}

bool IsRequired(const std::string& module) {
  const LuaState* lua = LuaEnvironment::LuaEnv();
  return lua && lua->globals().Get("package.loaded").GetEntry(module);
}

}  // namespace

LuaLoader::LuaLoader(Component& host) : m_Host(host) {
  std::error_code ignored;
  if (recordRequire) std::filesystem::remove(s_LogFilePath(), ignored);
  LuaPath = AssetDefine::streamingAssetsPath() + "/../A_Scripts/Lua/";
  m_Opening = host.StartRoutine(LoadLuaAssetBundle());
}

std::string LuaLoader::s_LogFilePath() { return AssetDefine::ExternalSDCardsPath() + "require.log"; }

Routine LuaLoader::LoadLuaAssetBundle() {
  if (const std::optional<std::string> path = DeveloperBundlePath()) {
    co_await OpenCodeBundle(*path);
  } else if (LaunchModes::assetBundleMode) {
    const std::string bundlePath = CodeBundlePath();
    co_await OpenCodeBundle(bundlePath);
    if (!m_ScriptsAssetBundle) {
      XLogger::DEBUG_Format("LuaLoader::LoadLuaAssetBundle. not exist luaScript={0}", bundlePath);
      co_return;
    }
  }
  if (m_ParentCode.contains(std::string(c_Tempcode))) {
    XLogger::INFO("loading tempcode");
    const auto request = m_ScriptsAssetBundle->LoadAsync<TextAsset>(std::string(c_Tempcode));
    co_await request;
    std::optional<std::string> bytes = TakeBytes(request->asset().As<TextAsset>());
    if (!bytes) co_return;
    co_await OpenTempcode(std::move(*bytes));
  }
  InitSerializedObject();
  initPrgoress = 1;
  XLogger::INFO("code ready finish!");
}

Routine LuaLoader::OpenCodeBundle(std::string path) {
  XLogger::DEBUG_Format("LuaLoader::LoadLuaAssetBundle.  luaScript={0}", path);
  XLogger::INFO("loading code");
  const auto request = Bundle::OpenFileAsync(path);
  while (!request->isDone()) {
    initPrgoress = c_CodeShare * request->progress();
    co_await NextFrame();
  }
  initPrgoress = c_CodeShare;
  m_ScriptsAssetBundle = request->bundle();
  if (!m_ScriptsAssetBundle) co_return;
  for (const std::string& name : m_ScriptsAssetBundle->assetNames()) {
    m_luaAssetName.insert(name);
    m_ParentCode.emplace(StemOf(name));
  }
}

Routine LuaLoader::OpenTempcode(std::string bytes) {
  // It travels with a false signature. Bytes too few to hold one are left to fail as they are.
  if (bytes.size() >= c_BundleSignature.size()) bytes.replace(0, c_BundleSignature.size(), c_BundleSignature);
  co_await NextFrame();
  const auto request = Bundle::OpenMemoryAsync(std::move(bytes));
  while (!request->isDone()) {
    initPrgoress = c_CodeShare + c_TempcodeShare * request->progress();
    co_await NextFrame();
  }
  m_TempcodeAssetBundle = request->bundle();
}

void LuaLoader::InitSerializedObject() const {
  const Handle<Bundle> bundle = m_TempcodeAssetBundle ? m_TempcodeAssetBundle : m_ScriptsAssetBundle;
  if (bundle) Guarded([&] { SportLibrary::sl = bundle->Load<SportLibrary>("SportLibrary"); });
}

bool LuaLoader::servesFromBundle() const {
  return !LaunchModes::assetBundleModeLocalCode && m_ScriptsAssetBundle;
}

std::optional<std::string> LuaLoader::LoadData(std::string& filepath) {
  const std::string name = filepath;
  if (servesFromBundle()) {
    if (std::optional<std::string> code = GetLuaScript(name)) return code;
  }
  RecordRequire(name);
  filepath = PathInFolder(name);
  if (std::optional<std::string> code = TakePreloaded(name)) return code;
  return FileExists(filepath) ? std::optional(ReadFile(filepath)) : std::nullopt;
}

std::optional<std::string> LuaLoader::GetLuaScript(const std::string& name) {
  if (std::optional<std::string> code = TakePreloaded(name)) return code;
  const std::string assetName = ToLower(name);
  const bool isInTempcode = m_TempcodeAssetBundle && !m_ParentCode.contains(assetName);
  const Ref<TextAsset> asset =
      (isInTempcode ? m_TempcodeAssetBundle : m_ScriptsAssetBundle)->Load<TextAsset>(assetName);
  RecordRequire(assetName);
  return TakeBytes(asset);
}

std::optional<std::string> LuaLoader::TakePreloaded(const std::string& name) {
  auto entry = m_Scripts.extract(name);
  return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

bool LuaLoader::CheckLuaExist(const std::string& fileName) const {
  return servesFromBundle() ? m_luaAssetName.contains(fileName + ".txt") : FileExists(PathInFolder(fileName));
}

void LuaLoader::AddPreLoadScript(std::string name) {
  m_WaitLoadCodeNames.push_back(std::move(name));
  if (!m_WaitLoadRoutine.isRunning()) m_WaitLoadRoutine = m_Host->StartRoutine(PreLoadScript());
}

Routine LuaLoader::PreLoadScript() {
  while (!m_WaitLoadCodeNames.empty()) {
    co_await NextFrame();
    const std::string name = std::move(m_WaitLoadCodeNames.front());
    m_WaitLoadCodeNames.pop_front();
    if (name.empty() || IsRequired(name)) continue;
    if (servesFromBundle()) {
      co_await PreLoadFromBundle(name);
    } else if (std::string filepath = name; std::optional<std::string> code = LoadData(filepath)) {
      StorePreloaded(name, std::move(*code));
    }
  }
}

Routine LuaLoader::PreLoadFromBundle(std::string name) {
  const auto request = m_ScriptsAssetBundle->LoadAsync<TextAsset>(name);
  co_await request;
  std::optional<std::string> code = TakeBytes(request->asset().As<TextAsset>());
  // A require in the meantime has also unloaded the asset.
  if (IsRequired(name)) co_return;
  if (code) {
    StorePreloaded(name, std::move(*code));
  } else {
    XLogger::ERROR_Format("LuaLoader.PreLoadScript 不存在 {0}", name);
  }
}

void LuaLoader::StorePreloaded(const std::string& name, std::string code) {
  if (!m_Scripts.emplace(name, std::move(code)).second) return;
  try {
    LuaEnvironment::onSyncScriptLoad(name);
  } catch (const Error& error) {
    XLogger::ERROR(error.what());
  }
}

}  // namespace waystone
