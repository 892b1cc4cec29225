/*
 * Checks the entries of a release's file list and makes them searchable by path. BuildIndex must
 * run after p_AllFiles is filled and again after it changes, because Find goes through the stored
 * positions.
 */
#include "assets/version/xassets_files.h"

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace waystone {

std::string XAssetsFiles::FileStruct::optionNames() const {
  constexpr std::pair<FileOptions, std::string_view> c_Names[] = {{BUILDING, "BUILDING"},
                                                                  {DLL, "DLL"},
                                                                  {LUA, "LUA"},
                                                                  {INSTALL, "INSTALL"},
                                                                  {LAUNCHDOWNLOAD, "LAUNCHDOWNLOAD"}};
  // All is -1 and has every bit set, so without this test it would come out as the five names in a
  // row. A value of 5 gives "BUILDING, LUA", and 32, which matches no flag, gives "NONE".
  if (options == All) return "All";
  std::string names;
  for (const auto& [flag, name] : c_Names) {
    if (Has(flag)) names.append(names.empty() ? "" : ", ").append(name);
  }
  return names.empty() ? "NONE" : names;
}

void XAssetsFiles::FileStruct::Validate() const {
  if (!StaysInsideFolder(path)) throw Error("the path \"{0}\" is not inside the resource folder", path);
  if (size < 0) throw Error("{0} has the size {1}", path, size);
  if (isCode() && md5.empty()) throw Error("{0} is code and has no md5", path);
}

void XAssetsFiles::BuildIndex() {
  allFilesMap.clear();
  allFilesMap.reserve(p_AllFiles.size());
  for (const FileStruct& file : p_AllFiles) {
    file.Validate();
    // Each earlier pass added exactly one path, so the map's size before the insertion is this
    // entry's position in p_AllFiles.
    if (!allFilesMap.emplace(file.path, allFilesMap.size()).second)
      throw Error("{0} is listed twice", file.path);
  }
}

const XAssetsFiles::FileStruct* XAssetsFiles::Find(const std::string& path) const {
  const auto found = allFilesMap.find(path);
  // The pointer leads into p_AllFiles and is good only while that vector is left unchanged.
  return found == allFilesMap.end() ? nullptr : &p_AllFiles.at(found->second);
}

}  // namespace waystone
