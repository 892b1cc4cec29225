#include "core/config/xconfig.h"

#include "core/config/asset_define.h"
#include "core/utility/xfile_utility.h"
#include "engine/base/files.h"
#include "engine/reflect/record.h"

namespace waystone {
namespace {

std::optional<std::string> ReadText(const std::string& path) {
  std::string error;
  std::string text = XFileUtility::ReadStreamingFile(path, error);
  if (error.empty()) return text;
  Log::Warning(Device::platform == Platform::Android || FileExists(path)
                   ? Format("XConfig::ReadConfig()  www error={0}", error)
                   : Format("XConfig::ReadConfig() file not exists path={0}", path));
  return std::nullopt;
}

}  // namespace

std::string XConfig::c_Path() { return AssetDefine::streamingAssetsPath() + "/default.xcfg"; }

XConfig& XConfig::Required() {
  if (!ReadConfigAtFile()) throw Error("the configuration {0} could not be read", c_Path());
  return *s_DefaultConfig;
}

std::shared_ptr<XConfig> XConfig::ReadConfigAtFile() {
  if (s_DefaultConfig) return s_DefaultConfig;
  s_DefaultConfig = ReadConfig(c_Path());
  if (s_DefaultConfig && !s_DefaultConfig->m_TestDownloadUrls.empty()) {
    AssetDefine::RemoteDownloadUrl = s_DefaultConfig->m_TestDownloadUrls.front();
  }
  return s_DefaultConfig;
}

std::shared_ptr<XConfig> XConfig::ReadConfig(const std::string& path) {
  const std::optional<std::string> text = ReadText(path);
  if (!text) return nullptr;
  try {
    return std::make_shared<XConfig>(FromJson<XConfig>(*text));
  } catch (const Error& error) {
    Log::Warning(Format("XConfig::ReadConfig() file is malformed path={0} {1}", path, error.what()));
    return nullptr;
  }
}

void XConfig::CreateConfig(const XConfig& cfg) { ReplaceFile(c_Path(), ToJson(cfg, true)); }

}  // namespace waystone
