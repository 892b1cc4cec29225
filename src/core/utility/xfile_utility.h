#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/utility/md5_utility.h"
#include "engine/base/files.h"
#include "engine/reflect/handle.h"

namespace waystone {

class Bundle;
class Sprite;
class Texture2D;

/// Blocking reads of what lies in the installed package or at a URL, and writes of whole files.
/// A read never throws: it gives nothing and sets `error`, which is empty on success. A `path` is
/// complete; a `fileName` lies below the package's data folder. Reads are for the main thread.
class XFileUtility {
 public:
  static bool ExistResource(const std::string& path);
  static std::string ReadStreamingFile(const std::string& path, std::string& error);

  // Sprites cover their texture and have their pivot at the lower left.
  static Ref<Sprite> ReadStreamingImg(const std::string& path, std::string& error);
  static Ref<Sprite> ReadStreamingImgEx(const std::string& fileName, std::string& error);
  static Ref<Texture2D> ReadStreamingTexture(const std::string& fileName, std::string& error);

  static Handle<Bundle> ReadStreamingAssetBundle(const std::string& path, std::string& error);
  static Handle<Bundle> ReadStreamingAssetBundleEx(const std::string& fileName, std::string& error);
  /// From the local resource folder.
  static Handle<Bundle> ReadPersistentAssetBundle(const std::string& fileName, std::string& error);

  // Both make the folder, and a crash leaves the old file or the new one. They throw on failure.
  static void WriteText(const std::filesystem::path& path, std::string_view data) { ReplaceFile(path, data); }
  static void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    ReplaceFile(path, AsText(bytes));
  }
  static std::string FileMd5(const std::filesystem::path& file) { return MD5Utility::FileMd5(file); }
};

}  // namespace waystone
