#include "platform/sdk/game_sdk_data.h"

#include <nlohmann/json.hpp>

#include "core/utility/xbase_utility.h"

namespace waystone {

void GameSdkData::SetVersionData(const Json& table) { s_ExtendInfo = std::make_shared<Json>(table); }

Json GameSdkData::extendInfo() { return s_ExtendInfo ? *s_ExtendInfo : Json(); }

LuaValue GameSdkData::GetCustomerInfo() {
  if (extendInfo().is_null()) return {};
  if (!customerInfo) customerInfo = XBaseUtility::ToLuaTable(*s_ExtendInfo);
  return customerInfo;
}

}  // namespace waystone
