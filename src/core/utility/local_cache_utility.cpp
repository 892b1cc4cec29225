#include "core/utility/local_cache_utility.h"

#include "engine/base/checked.h"
#include "engine/reflect/record.h"

namespace waystone {
namespace {

constexpr int64_t c_SecondsPerDay = 86'400;

std::tm LocalTime(std::time_t stamp) {
  std::tm local{};
  if (!localtime_r(&stamp, &local)) throw Error("the timestamp {0} is out of range", stamp);
  return local;
}

}  // namespace

std::string LocalCacheUtility::SaveData::ToString() const {
  return Format("SaveData[ time={0} data={1} ]", time, data);
}

int LocalCacheUtility::GetTimeStamp() { return Saturate(std::time(nullptr)); }

std::tm LocalCacheUtility::StampToDateTime(std::string_view timeStamp) {
  const std::optional<int64_t> seconds = ParseInt64(timeStamp);
  if (!seconds) throw Error("\"{0}\" is no timestamp", timeStamp);
  return LocalTime(*seconds);
}

void LocalCacheUtility::SaveTimeData(std::string_view key, std::string data, int64_t seconds) {
  SaveString(key, ToJson(SaveData{Saturate(int64_t{GetTimeStamp()} + Saturate(seconds)), std::move(data)}));
}

std::optional<LocalCacheUtility::SaveData> LocalCacheUtility::GetTimeData(std::string_view key) {
  const std::string text = GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    return FromJson<SaveData>(text);
  } catch (const Error& error) {
    Log::Error(Format("LocalCacheUtility::GetTimeData() {0}", error.what()));
    return std::nullopt;
  }
}

void LocalCacheUtility::SaveDay(std::string_view key, int day) {
  SaveTimeData(key, "", (std::max(day, 1) - 1) * c_SecondsPerDay);
}

bool LocalCacheUtility::GetDay(std::string_view key) {
  const std::optional<SaveData> entry = GetTimeData(key);
  return entry && GetTimeStamp() < entry->time;
}

bool LocalCacheUtility::GetSameDay(std::string_view key) {
  const std::optional<SaveData> entry = GetTimeData(key);
  if (!entry) return false;
  const std::tm expiry = LocalTime(entry->time);
  const std::tm today = LocalTime(GetTimeStamp());
  return expiry.tm_year == today.tm_year && expiry.tm_yday == today.tm_yday;
}

}  // namespace waystone
