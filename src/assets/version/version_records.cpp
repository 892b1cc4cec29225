/*
 * Turns JSON text, given directly or held in a bundle, into the version record and the file list.
 * The bundle readers go through TakeText, which copies one text and then unloads the bundle, so a
 * bundle serves a single read. Parsing works on that copy, and a parse error reaches the caller as
 * an exception.
 */
#include "assets/version/version_records.h"

#include <array>

#include "core/logging/xlogger.h"
#include "engine/base/byte_order_mark.h"
#include "engine/content/text_asset.h"
#include "engine/reflect/record.h"

namespace waystone::UpdateUtility {
namespace {

std::string FirstAssetName(const Bundle& bundle) {
  const std::vector<std::string> names = bundle.assetNames();
  return names.empty() ? "" : names.front();
}

// The text is copied out before Unload(true), because the asset goes with its bundle. An asset
// that stays null gives the empty text.
std::string TakeText(Bundle& bundle, std::string_view name) {
  Ref<TextAsset> asset;
  Guarded([&] { asset = bundle.Load<TextAsset>(name); });
  std::string text = asset ? asset->text() : "";
  bundle.Unload(true);
  return text;
}

}  // namespace

std::shared_ptr<XVersionFile> DeVersion(std::string_view data, std::string_view path) {
  try {
    return std::make_shared<XVersionFile>(FromJson<XVersionFile>(WithoutByteOrderMark(data)));
  } catch (const Error& error) {
    throw Error("{0}: {1}", path, error.what());
  }
}

std::shared_ptr<XVersionFile> DeVersion(Bundle& assetBundle, std::string_view path) {
  const std::string text = TakeText(assetBundle, "version");
  if (text.empty()) {
    XLogger::ERROR_Format("LaunchUpdate::CheckVersion() 版本文件损坏 ! path={0}", path);
    return nullptr;
  }
  auto version = DeVersion(text, path);
  XLogger::INFO(text);
  return version;
}

std::shared_ptr<XAssetsFiles> DeFileList(std::string_view data) {
  auto files = std::make_shared<XAssetsFiles>(FromJson<XAssetsFiles>(data));
  // Find looks only in the index, so a list is handed out after this has succeeded.
  files->BuildIndex();
  return files;
}

std::optional<std::string> ReadAssetList(Handle<Bundle> ab) {
  if (!ab) return std::nullopt;
  return TakeText(*ab, FirstAssetName(*ab));
}

Routine ReadAssetListAsync(Handle<Bundle> ab, Callback<void(std::string)> callback) {
  if (!ab) co_return;
  const std::string name = FirstAssetName(*ab);
  co_await ab->LoadAsync<TextAsset>(name);
  // The argument is built before the call, so the bundle is already unloaded when the callback
  // runs.
  callback(TakeText(*ab, name));
}

std::optional<std::string> ReadBuildinAssetList(const std::filesystem::path& path) {
  return ReadAssetList(Bundle::OpenFile(path));
}

std::string AddressTimeStamp(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  std::array<char, 32> text{};
  // strftime returns the number of characters written, 14 for a four-digit year, and that becomes
  // the string's length.
  return {text.data(), std::strftime(text.data(), text.size(), "%Y%M%d%I%M%S", &local)};
}

}  // namespace waystone::UpdateUtility
