#include "boot/update/file_classification.h"

#include <optional>

#include "assets/download/resource_folder.h"
#include "core/utility/xutility.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"

namespace waystone {
namespace {

/// Nothing for a file that cannot be read: it is then as good as missing, and fetched again.
std::optional<std::string> ContentMd5(const std::string& path) {
  try {
    return Md5::OfFile(path);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

struct FileClassification::Candidate {
  const FileStruct& file;
  std::string localPath;
  bool exists;
  /// Of the list entry that was looked up last, for the log.
  std::string_view knownMd5 = "null";

  bool IsListedIn(const XAssetsFiles* list) {
    const FileStruct* known = list ? list->Find(file.path) : nullptr;
    if (known) knownMd5 = known->md5;
    return known && known->md5 == file.md5;
  }
};

void FileClassification::Run() {
  try {
    for (const FileStruct& file : files->p_AllFiles) {
      ++count;
      Examine(file);
    }
  } catch (const std::exception& exception) {
    error = exception.what();
  }
  isdone = true;
}

void FileClassification::Examine(const FileStruct& file) {
  Candidate candidate{file, folder + file.path};
  candidate.exists = FileExists(candidate.localPath);
  if (!IsPresent(candidate)) {
    LogMissing(candidate);
  } else if (IsIntact(candidate)) {
    return;
  }
  if (!candidate.exists || DropStaleCopy(candidate)) Assign(candidate);
}

bool FileClassification::IsPresent(Candidate& candidate) const {
  if (candidate.file.Has(XAssetsFiles::BUILDING) && candidate.IsListedIn(buildinFiles.get())) return true;
  return candidate.exists && candidate.IsListedIn(localFiles.get());
}

bool FileClassification::IsIntact(const Candidate& candidate) {
  const FileStruct& file = candidate.file;
  if (!file.isCode() || !candidate.exists) return true;
  const std::optional<std::string> md5 = ContentMd5(candidate.localPath);
  if (md5 == file.md5) return true;
  logLines.push_back(Format(
      "LaunchCheck  {4}                 -> name={0}  fmd5={1} asset.md5 = {2} asset.options = {3}", file.path,
      md5.value_or("null"), file.md5, file.optionNames(), file.Has(XAssetsFiles::LUA) ? "LUA" : "DLL"));
  return false;
}

void FileClassification::LogMissing(const Candidate& candidate) {
  const FileStruct& file = candidate.file;
  const bool isBuilding = file.Has(XAssetsFiles::BUILDING);
  const std::string_view list = isBuilding ? "m_BuildinFiles" : "localFiles";
  if (isBuilding ? buildinFiles : localFiles) {
    logLines.push_back(
        Format("LaunchCheck  {4} != null                 -> name={0}  file.md5={1} asset.md5 = {2} "
               "asset.options = {3}",
               file.path, candidate.knownMd5, file.md5, file.optionNames(), list));
  } else {
    logLines.push_back(Format("LaunchCheck {2} == null                  -> name={0} asset.options = {1}",
                              file.path, file.optionNames(), list));
  }
}

bool FileClassification::DropStaleCopy(const Candidate& candidate) const {
  const FileStruct& file = candidate.file;
  if (file.Has(XAssetsFiles::LUA)) return true;  // the old scripts stay until the new ones are there
  if (file.Has(XAssetsFiles::LAUNCHDOWNLOAD) && ContentMd5(candidate.localPath) == file.md5) return false;
  if (ResourceFolder::Holds(candidate.localPath)) std::filesystem::remove(candidate.localPath);
  return true;
}

void FileClassification::Assign(const Candidate& candidate) {
  const FileStruct& file = candidate.file;
  const bool isTagged = downloadTag != c_NoTag && file.tag == downloadTag;
  const bool isNeeded = isTagged || file.Has(XAssetsFiles::LAUNCHDOWNLOAD);
  (isNeeded ? launch : background).push_back(file);
  launchHasDll |= isNeeded && file.Has(XAssetsFiles::DLL);
  const char* reason = isTagged ? "tagDownload  " : isNeeded ? "LaunchDownload" : "backgroundDownload";
  logLines.push_back(
      Format("{7}                 -> name={0}  size={1} tag={2} exist={3} isBuilding={4} smd5={5} lmd5={6}",
             file.path, XUtility::FormatBytes(file.size), file.tag, candidate.exists,
             file.Has(XAssetsFiles::BUILDING), file.md5, candidate.knownMd5, reason));
}

}  // namespace waystone
