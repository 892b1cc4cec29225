#include <nlohmann/json.hpp>

#include "core/utility/local_cache_utility.h"
#include "core/utility/string_utils.h"
#include "core/utility/xbase_utility.h"
#include "core/utility/xfile_utility.h"
#include "core/utility/xoptimize_utility.h"
#include "core/utility/xutility.h"
#include "engine/content/bundle.h"
#include "engine/physics/physics.h"
#include "engine/reflect/describe.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/textures/sprite.h"

namespace waystone {
namespace {

/// Scripts get whether it hit, and then the hit.
std::pair<bool, RaycastHit> PickAt(Vector3 screenPos, Handle<Camera> camera,
                                   std::span<const std::string> layers) {
  const std::optional<RaycastHit> hit = XUtility::ScreenPointToScene(screenPos, camera, layers);
  return {hit.has_value(), hit.value_or(RaycastHit())};
}

}  // namespace

BINDINGS(Utilities) {
  registry.Class<XUtility>("XUtility")
      .Static("FormatBytes", [](double bytes) { return XUtility::FormatBytes(Truncate<int64_t>(bytes)); })
      .Static("UintToColor", &XUtility::UintToColor)
      .Static("ColorToUint", &XUtility::ColorToUint)
      .Static("AddMask", &XUtility::AddMask)
      .Static("SubMask", &XUtility::SubMask)
      .Static("ScreenPointToScene", &PickAt)
      .Static("ScreenPointToScene",
              [](float x, float y, float z, Handle<Camera> camera, std::span<const std::string> layers) {
                return PickAt({x, y, z}, camera, layers);
              })
      .Static("GetGameVerion", &XUtility::GetGameVerion)
      .Static("GetGameArtSvnVerion", &XUtility::GetGameArtSvnVerion)
      .Static("GetGameDevSvnVerion", &XUtility::GetGameDevSvnVerion)
      .Static("IsNeedScriptPatchClient", &XUtility::IsNeedScriptPatchClient)
      .Static("IsCompareVersion", Taking<std::string_view>(&XUtility::IsCompareVersion))
      .Static("StrToInt", &XUtility::StrToInt, Defaults(0))
      .Static("StrToLong", &XUtility::StrToLong, Defaults(0))
      .Static("StrToFloat", &XUtility::StrToFloat, Defaults(0))
      .Static("StrToVector3", &XUtility::StrToVector3)
      .Static("StrToVector2", &XUtility::StrToVector2)
      .Static("IsNetworkValid", &XUtility::IsNetworkValid)
      .Static("IsNetworkWifi", &XUtility::IsNetworkWifi)
      .Static("IsNetwork4G", &XUtility::IsNetwork4G)
      .Static("IsSupportsASTC", &XUtility::IsSupportsASTC)
      .Static("ToLuaFuncSuppy", &XUtility::ToLuaFuncSuppy)
      .Static("ToLuaGetOrAddComp", &XUtility::ToLuaGetOrAddComp)
      .Static("LoadAssembly", &XUtility::LoadAssembly, Outward);

  registry.Class<CodeModule>("CodeModule").Field("location", &CodeModule::location, ReadOnly);

  registry.Class<XBaseUtility>("XBaseUtility")
      .Static("StartsWithEx", &XBaseUtility::StartsWithEx)
      .Static("EndsWithEx", &XBaseUtility::EndsWithEx)
      .Static("ToLuaTable", &XBaseUtility::ToLuaTable);

  registry.Class<XOptimizeUtility>("XOptimizeUtility")
      .Static("GetSubStringLen", &XOptimizeUtility::GetSubStringLen)
      .Static("GetGsubString", &XOptimizeUtility::GetGsubString)
      .Static("InitDebug", &XOptimizeUtility::InitDebug)
      .Static("StrCutter", &XOptimizeUtility::StrCutter)
      .Static("FormatFightModulus", &XOptimizeUtility::FormatFightModulus)
      .Static("FloatToString", &XOptimizeUtility::FloatToString);

  registry.Class<StringUtils>("Vundo.Utils.StringUtils")
      .Static("VldInt", &StringUtils::VldInt)
      .Static("VldString", &StringUtils::VldString)
      .Static("InputText", &StringUtils::InputText)
      .Static("GetHtmlEditReplace", &StringUtils::GetHtmlEditReplace)
      .Static("GetSubString", &StringUtils::GetSubString)
      .Static("GetQuanJiao", &StringUtils::GetQuanJiao)
      .Static("GetBanJiao", &StringUtils::GetBanJiao)
      .Static("IsChina", &StringUtils::IsChina)
      .Static("AnalysisToArray", &StringUtils::AnalysisToArray)
      .Static("AnalysisRtf", &StringUtils::AnalysisRtf)
      .Static("FormattingNumber", &StringUtils::FormattingNumber)
      .Static("FormattingFloat", &StringUtils::FormattingFloat);

  registry.Class<StringUtils::RtfPiece>("Vundo.Utils.StringUtils.RtfPiece")
      .Field("Key", &StringUtils::RtfPiece::Key)
      .Field("Value", &StringUtils::RtfPiece::Value);
}

BINDINGS(Storage) {
  registry.Class<MD5Utility>("MD5Utility")
      .Static("FileMd5", &MD5Utility::FileMd5, Outward)
      .Static("StringMd5", &MD5Utility::StringMd5)
      .Static("ByteMd5", &MD5Utility::ByteMd5);

  registry.Class<XFileUtility>("XFileUtility")
      .Static("ExistResource", &XFileUtility::ExistResource, Outward)
      .Static("ReadStreamingFile", &XFileUtility::ReadStreamingFile, Outward)
      .Static("ReadStreamingImg", &XFileUtility::ReadStreamingImg, Outward)
      .Static("ReadStreamingImgEx", &XFileUtility::ReadStreamingImgEx, Outward)
      .Static("ReadStreamingTexture", &XFileUtility::ReadStreamingTexture, Outward)
      .Static("ReadStreamingAssetBundle", &XFileUtility::ReadStreamingAssetBundle, Outward)
      .Static("ReadStreamingAssetBundleEx", &XFileUtility::ReadStreamingAssetBundleEx, Outward)
      .Static("ReadPersistentAssetBundle", &XFileUtility::ReadPersistentAssetBundle, Outward)
      .Static("WriteText", &XFileUtility::WriteText, Outward)
      .Static("WriteBytes", &XFileUtility::WriteBytes, Outward)
      .Static("FileMd5", &XFileUtility::FileMd5, Outward);

  using Cache = LocalCacheUtility;
  registry.Class<Cache>("LocalCacheUtility")
      .Static("SaveFloat", &Cache::SaveFloat)
      .Static("SaveInt", &Cache::SaveInt)
      .Static("SaveString", &Cache::SaveString)
      .Static("GetFloat", &Cache::GetFloat)
      .Static("GetInt", &Cache::GetInt)
      .Static("GetString", &Cache::GetString)
      .Static("HasKey", &Cache::HasKey)
      .Static("DeleteKey", &Cache::DeleteKey)
      .Static("DeleteAll", &Cache::DeleteAll)
      .Static("SaveAll", &Cache::SaveAll)
      .Static("SaveTimeData", &Cache::SaveTimeData)
      .Static("GetTimeData", &Cache::GetTimeData)
      .Static("SaveDay", &Cache::SaveDay)
      .Static("GetDay", &Cache::GetDay)
      .Static("GetSameDay", &Cache::GetSameDay);

  registry.Class<Cache::SaveData>("LocalCacheUtility.SaveData")
      .Field("time", &Cache::SaveData::time, Stored)
      .Field("data", &Cache::SaveData::data, Stored)
      .Method("ToString", &Cache::SaveData::ToString);
}

}  // namespace waystone
