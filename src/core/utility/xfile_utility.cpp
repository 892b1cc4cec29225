/*
 * Loads text, images and bundles through one blocking transfer that gathers the whole content in
 * memory. The helpers throw when something fails, and the public reads that take an `error` run
 * them inside Reporting, which turns an Error into an empty result and its message. Reads by
 * `fileName` first pass through InPackage to get a complete path.
 */
#include "core/utility/xfile_utility.h"

#include "core/config/asset_define.h"
#include "engine/base/byte_order_mark.h"
#include "engine/content/archive.h"
#include "engine/content/bundle.h"
#include "engine/render/textures/sprite.h"
#include "engine/web/transfer.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

std::string Fetch(const std::string& path) {
  std::string bytes;
  const Transfer::Result result =
      Transfer().Run({.url = path}, [&](std::string_view piece) { bytes += piece; });
  // Pieces that arrived before the failure are dropped with the throw, so a caller never gets half
  // a file.
  if (!result.error.empty()) throw Error(result.error);
  return bytes;
}

/// What `read` gives, or else nothing and the text of what it threw.
template <class Read>
std::invoke_result_t<Read> Reporting(std::string& error, Read read) {
  try {
    // Cleared first, so that a message left by an earlier call is not taken for a failure of this
    // one.
    error.clear();
    return read();
  } catch (const Error& failure) {
    error = failure.what();
    return {};
  }
}

std::string InPackage(const std::string& fileName) {
  // An empty name would otherwise give the path of the folder itself.
  if (fileName.empty()) throw Error("path is error");
  return fs::path(AssetDefine::streamingAssetsPath()) / fileName;
}

Ref<Texture2D> FetchTexture(const std::string& path) {
  Ref<Texture2D> texture = MakeAsset<Texture2D>(Image::Decode(Fetch(path)));
  // Named after the file without folder or extension: "ui/icon.png" gives "icon". Bundles below
  // keep their extension.
  texture->set_name(fs::path(path).stem());
  return texture;
}

Ref<Sprite> FetchSprite(const std::string& path) {
  const Ref<Texture2D> texture = FetchTexture(path);
  return MakeAsset<Sprite>(*texture, Rect(Vector2::zero, texture->size()), Vector2::zero);
}

Handle<Bundle> FetchBundle(const std::string& path) {
  return Bundle::Open(fs::path(path).filename(), Archive::FromBundle(Fetch(path), 0));
}

}  // namespace

bool XFileUtility::ExistResource(const std::string& path) {
  // Runs the same request as a read and discards the content, so asking about a large file can
  // take as long as reading it.
  return Transfer().Run({.url = path}, [](std::string_view) {}).error.empty();
}

std::string XFileUtility::ReadStreamingFile(const std::string& path, std::string& error) {
  // The copy is made while the string that Fetch returned is still alive; a view of it would
  // dangle after the return.
  return Reporting(error, [&] { return std::string(WithoutByteOrderMark(Fetch(path))); });
}

Ref<Sprite> XFileUtility::ReadStreamingImg(const std::string& path, std::string& error) {
  return Reporting(error, [&] { return FetchSprite(path); });
}

Ref<Sprite> XFileUtility::ReadStreamingImgEx(const std::string& fileName, std::string& error) {
  return Reporting(error, [&] { return FetchSprite(InPackage(fileName)); });
}

Ref<Texture2D> XFileUtility::ReadStreamingTexture(const std::string& fileName, std::string& error) {
  return Reporting(error, [&] { return FetchTexture(InPackage(fileName)); });
}

Handle<Bundle> XFileUtility::ReadStreamingAssetBundle(const std::string& path, std::string& error) {
  return Reporting(error, [&] { return FetchBundle(path); });
}

Handle<Bundle> XFileUtility::ReadStreamingAssetBundleEx(const std::string& fileName, std::string& error) {
  return Reporting(error, [&] { return FetchBundle(InPackage(fileName)); });
}

Handle<Bundle> XFileUtility::ReadPersistentAssetBundle(const std::string& fileName, std::string& error) {
  const std::string path = fs::path(AssetDefine::ExternalSDCardsPath()) / fileName;
  const Handle<Bundle> bundle = Reporting(error, [&] {
    // Checked ahead of the transfer so that a missing file gets this message. Its trailing blanks
    // separate it from the path added below.
    if (!FileExists(path)) throw Error("file not exist!  ");
    return FetchBundle(path);
  });
  // Added outside Reporting so that the path follows the message of every failure, not only that
  // of a missing file.
  if (!bundle) error += path;
  return bundle;
}

}  // namespace waystone
